#include "platform/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace chronivo {
namespace {

constexpr int kShutdownSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair and whether a signal has been received. A signal handler can reach nothing
// else, so these are process-wide.
int fds[2] = {-1, -1};
volatile std::sig_atomic_t signalsReceived = 0;

extern "C" void OnTerminationSignal(int signo) {
    // A second request to end while the first one is still being handled: the user wants out
    // now (a second Ctrl+C, or a service manager that lost patience).
    if (signalsReceived > 0) ::_exit(128 + signo);
    signalsReceived = 1;
    const char byte = 1;
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(fds[0], &byte, 1);
    errno = savedErrno;
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signo : kShutdownSignals) ::sigaction(signo, &action, nullptr);
}

}  // namespace

void TerminationSignal::InstallHandlers() {
    if (fds[0] != -1) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        throw std::runtime_error("cannot create the termination signal's socket pair");
    signalsReceived = 0;
    SetHandlers(OnTerminationSignal);
}

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    InstallHandlers();
    notifier_ = new QSocketNotifier(fds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::ReadSignalByte);
}

TerminationSignal::~TerminationSignal() {
    SetHandlers(SIG_DFL);
    ::close(fds[0]);
    ::close(fds[1]);
    fds[0] = fds[1] = -1;
}

void TerminationSignal::ReadSignalByte() {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(fds[1], &byte, 1);
    emit Received();
}

}  // namespace chronivo
