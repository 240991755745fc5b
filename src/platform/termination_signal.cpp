#include "platform/termination_signal.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace chronivo {
namespace {

// The write end of the socket pair. A signal handler can reach nothing else, so this one value
// is process-wide.
volatile std::sig_atomic_t writeFd = -1;

extern "C" void OnTerminationSignal(int) {
    const char byte = 1;
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(writeFd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0)
        throw std::runtime_error("cannot create the termination signal's socket pair");
    writeFd = fds_[0];
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::ReadSignalByte);

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    writeFd = -1;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void TerminationSignal::ReadSignalByte() {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(fds_[1], &byte, 1);
    emit Received();
}

}  // namespace chronivo
