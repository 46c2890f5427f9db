/*
 * Creates a self-signed certificate with the openssl command and runs a Python HTTPS server that
 * presents it. The certificate owns a temporary folder with its two files, whose paths the server
 * gets as arguments. The server's first line of output is its port, from which Url builds
 * addresses.
 */
#include "tests/integration/https_TestServer.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

TestCertificate::TestCertificate(const std::string& subjectAltName) {
    // The process id keeps test programs running side by side apart, and the counter separates
    // several certificates within one program.
    static std::atomic<int> n{0};
    dir = (fs::temp_directory_path() / ("shelter-https-" + std::to_string(::getpid()) + "-" + std::to_string(n++)))
              .string();
    fs::create_directories(dir);
    cert = dir + "/cert.pem";
    key = dir + "/key.pem";
    // An EC key is made in milliseconds, unlike RSA.
    const int status = ChildProcess::Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                          "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert,
                                          "-days", "2", "-subj", "/CN=shelter-test", "-addext",
                                          "subjectAltName=" + subjectAltName});
    if (status != 0 || !fs::exists(cert)) {
        throw std::runtime_error("openssl req failed with status " + std::to_string(status) + "; is openssl installed?");
    }
}

TestCertificate::~TestCertificate() {
    // With an error code remove_all reports a failure without throwing, since an exception leaving
    // a destructor would end the program.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

HttpsTestServer::HttpsTestServer(const TestCertificate& certificate) {
    const std::string script = std::string(SHELTER_SOURCE_DIR) + "/tests/integration/https_server.py";
    process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"python3", script, certificate.CertFile(), certificate.KeyFile()});
    port = process->ReadLine(10'000);
    // An empty line or anything but digits, such as an error message, means the server did not
    // start properly.
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error("The HTTPS test server printed '" + port + "' instead of its port.");
    }
}

std::string HttpsTestServer::Url(const std::string& path, const std::string& host) const {
    return "https://" + host + ":" + port + path;
}

} // namespace testsupport
