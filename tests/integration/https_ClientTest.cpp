/*
 * Runs HttpsClient against a local HTTPS server and checks the answers it returns and the kind of
 * NetError it throws. For each test the fixture makes a certificate, starts a server that presents
 * it and prepares options that trust it. Tests of failures go through FailureOf, which turns the
 * exception into a value to compare.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/net/HttpDate.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/NetError.h"
#include "tests/integration/https_TestServer.h"

using namespace platform;
using testsupport::HttpsTestServer;
using testsupport::TestCertificate;

namespace {

constexpr int timeoutMs = 5000;

class HttpsServerTest : public ::testing::Test {
protected:
    // The order of these members matters, as the server and the options both use the certificate's
    // files. It names both hosts under which the first test reaches the server.
    TestCertificate certificate{"IP:127.0.0.1,DNS:localhost"};
    HttpsTestServer server{certificate};
    HttpsOptions trusting{certificate.CertFile()};

    // If the request succeeds, the test is marked as failed and Transfer is returned merely to
    // have a value; no test here expects that kind.
    NetErrorKind FailureOf(const std::string& url, const HttpsOptions& options, int timeout = timeoutMs) {
        try {
            HttpsClient::Get(url, timeout, options);
        } catch (const NetError& e) {
            return e.Kind();
        }
        ADD_FAILURE() << url << " answered";
        return NetErrorKind::Transfer;
    }
};

TEST_F(HttpsServerTest, ATrustedServerAnswersWithItsDateField) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        const HttpResponse r = HttpsClient::Get(server.Url("/date", host), timeoutMs, trusting);
        EXPECT_EQ(r.status, 200) << host;
        EXPECT_EQ(r.body, "shelter test peer\n");
        const auto date = r.headers.Find("date");
        ASSERT_TRUE(date.has_value()) << host;
        EXPECT_EQ(*date, "Sun, 06 Nov 1994 08:49:37 GMT");
        EXPECT_EQ(HttpDate::Parse(*date), 784111777);
    }
}

TEST_F(HttpsServerTest, EveryAnswerComesBackWithWhateverDateFieldItHas) {
    struct Case {
        const char* path;
        long status;
        std::optional<std::string> date;
    } cases[] = {
        {"/no-date", 200, std::nullopt},
        {"/bad-date", 200, "not a date"},
        {"/unavailable", 503, "Sun, 06 Nov 1994 08:49:37 GMT"},
    };
    for (const auto& c : cases) {
        const HttpResponse r = HttpsClient::Get(server.Url(c.path), timeoutMs, trusting);
        EXPECT_EQ(r.status, c.status) << c.path;
        // An error status such as 503 is returned, not thrown. The test above looks up "date" and
        // this one "Date", so the lookup has to ignore case.
        EXPECT_EQ(r.headers.Find("Date"), c.date) << c.path;
    }
    EXPECT_EQ(HttpDate::Parse("not a date"), std::nullopt);
}

TEST_F(HttpsServerTest, AnUntrustedCertificateFailsTheCheck) {
    // The system's store does not know the test's certificate, nor does another self-made one.
    EXPECT_EQ(FailureOf(server.Url("/date"), {}), NetErrorKind::Tls);
    TestCertificate other{"IP:127.0.0.1"};
    EXPECT_EQ(FailureOf(server.Url("/date"), HttpsOptions{other.CertFile()}), NetErrorKind::Tls);
}

TEST_F(HttpsServerTest, ACertificateForAnotherHostFailsTheCheck) {
    TestCertificate elsewhere{"DNS:elsewhere.test"};
    HttpsTestServer wrongHost{elsewhere};
    EXPECT_EQ(FailureOf(wrongHost.Url("/date"), HttpsOptions{elsewhere.CertFile()}), NetErrorKind::Tls);
}

TEST_F(HttpsServerTest, ASlowServerTimesOut) {
    EXPECT_EQ(FailureOf(server.Url("/slow"), trusting, 300), NetErrorKind::Timeout);
}

TEST_F(HttpsServerTest, AnAnswerOverTheSizeLimitFails) {
    // A copy keeps the trusted certificate, so the connection itself succeeds. The body has 18
    // bytes, more than the 8 allowed.
    HttpsOptions small = trusting;
    small.maxBodyBytes = 8;
    EXPECT_EQ(FailureOf(server.Url("/date"), small), NetErrorKind::Request);
}

} // namespace
