/*
 * Starts the Python menu server and controls it by exchanging lines with the child process. The
 * constructor reads the port, which has to come first; after that, commands are written and the
 * counts read back.
 */
#include "tests/integration/menu_CheckServer.h"

#include <sstream>
#include <stdexcept>

namespace testsupport {

MenuCheckServer::MenuCheckServer(const TestCertificate& certificate) {
    const std::string script = std::string(SHELTER_SOURCE_DIR) + "/tests/integration/menu_server.py";
    process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"python3", script, certificate.CertFile(), certificate.KeyFile()});
    port = process->ReadLine(10'000);
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error("The menu test server printed '" + port + "' instead of its port.");
    }
}

// The reply is two numbers, received and then waiting. An empty or different line fails the
// extraction and throws, so default counts are not returned as real ones.
MenuCheckServer::Counts MenuCheckServer::Count() {
    process->WriteLine("count");
    std::istringstream line(process->ReadLine(5'000));
    Counts c;
    if (!(line >> c.received >> c.waiting)) throw std::runtime_error("The menu test server did not count.");
    return c;
}

void MenuCheckServer::Command(const std::string& line) {
    process->WriteLine(line);
    Count();   // the server reads its commands in order: once this is answered, the change holds
}

} // namespace testsupport
