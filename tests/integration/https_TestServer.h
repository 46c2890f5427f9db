#pragma once

#include <memory>
#include <string>

#include "tests/support/ChildProcess.h"

namespace testsupport {

// A certificate made for the test: a self-signed one, so that it is its own CA.
class TestCertificate {
public:
    // subjectAltName is in openssl's form, e.g. "IP:127.0.0.1,DNS:localhost".
    explicit TestCertificate(const std::string& subjectAltName);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::string& CertFile() const { return cert; }
    const std::string& KeyFile() const { return key; }

private:
    std::string dir;
    std::string cert;
    std::string key;
};

// tests/integration/https_server.py on a free port of 127.0.0.1, serving one certificate.
class HttpsTestServer {
public:
    explicit HttpsTestServer(const TestCertificate& certificate);

    // "https://<host>:<port><path>"
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;

private:
    std::unique_ptr<ChildProcess> process;
    std::string port;
};

} // namespace testsupport
