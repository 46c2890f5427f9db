#pragma once

#include <memory>
#include <string>

#include "tests/integration/https_TestServer.h"
#include "tests/support/ChildProcess.h"

namespace testsupport {

// tests/integration/menu_server.py on a free port of 127.0.0.1: one answer for every
// request, changed while it runs. Each change has taken effect when its call returns.
class MenuCheckServer {
public:
    explicit MenuCheckServer(const TestCertificate& certificate);

    std::string Url() const { return "https://127.0.0.1:" + port + "/"; }

    void AnswerDate(const std::string& text) { Command("date " + text); }
    void AnswerWithoutDate() { Command("no-date"); }
    void Delay(double seconds) { Command("delay " + std::to_string(seconds)); }
    // Requests from now on wait unanswered until Release, or until the server lets them go
    // by itself seconds after this call.
    void Hold(double seconds) { Command("hold " + std::to_string(seconds)); }
    void Release() { Command("release"); }

    struct Counts {
        int received = 0;   // requests so far
        int waiting = 0;    // held and not yet answered
    };
    Counts Count();

private:
    void Command(const std::string& line);

    std::unique_ptr<ChildProcess> process;
    std::string port;
};

} // namespace testsupport
