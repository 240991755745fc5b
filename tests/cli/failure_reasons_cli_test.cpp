// chronivo-cli's failures name their cause: the system's reason, not a guess.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A port on 127.0.0.1 that nothing listens on: bound, then released.
int FreePort() {
    // sockaddr_in{} leaves the port 0, so bind lets the kernel pick a free port and getsockname
    // reads it back. Closing the socket leaves that port with no listener, so connecting to it is
    // refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(CliFailureReasons, ARefusedConnectionIsNotCalledOffline) {
    const fs::path folder =
        fs::temp_directory_path() / ("chronivo-reasons-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* table : {"city.txt", "Historic.txt"})
        fs::copy(fs::path(CHRONIVO_FIXTURES) / "engine" / table, folder / table);
    const fs::path err = folder / "err.txt";
    // timeout bounds the run at 30 seconds. Only the error stream is kept, in err.txt, for the
    // message checks.
    const std::string command =
        "timeout 30 " + std::string(CHRONIVO_CLI) + " --tables " + folder.string() +
        " update --yes --server http://127.0.0.1:" + std::to_string(FreePort()) +
        "/files/index.html >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    // A run ended by a signal (including one stopped by timeout) maps to -1, so only a normal exit
    // with status 1 passes.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    EXPECT_NE(text.str().find("/files/server.inf failed: Connection refused."), std::string::npos)
        << text.str();
    // The message must name the system's reason and not fall back to a generic offline text.
    EXPECT_EQ(text.str().find("No internet connection"), std::string::npos) << text.str();
    fs::remove_all(folder);
}

}  // namespace
