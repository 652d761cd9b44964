#include "platform/quit_signal_notifier.h"

#include <QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/platform_log.h"

namespace {

// Written by the handler, which may use nothing but async-signal-safe calls.
volatile std::sig_atomic_t gQuitSignalWriteEnd = -1;

void onQuitSignal(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  // A full pair already holds a request: this one adds nothing.
  (void)::write(gQuitSignalWriteEnd, &number, 1);
  errno = savedErrno;
}

}  // namespace

QuitSignalNotifier::QuitSignalNotifier(QObject* parent) : QObject(parent) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
    qCWarning(lcPlatform) << "SIGTERM and SIGINT will end the program at once: no socket pair";
    return;
  }
  m_readEnd = ends[0];
  gQuitSignalWriteEnd = ends[1];
  m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalNotifier::readSignals);
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &m_previousTerm);
  ::sigaction(SIGINT, &action, &m_previousInt);
}

QuitSignalNotifier::~QuitSignalNotifier() {
  if (m_readEnd < 0) return;
  ::sigaction(SIGTERM, &m_previousTerm, nullptr);
  ::sigaction(SIGINT, &m_previousInt, nullptr);
  ::close(gQuitSignalWriteEnd);
  gQuitSignalWriteEnd = -1;
  delete m_notifier;
  ::close(m_readEnd);
}

void QuitSignalNotifier::readSignals() {
  unsigned char numbers[16];
  ssize_t count;
  while ((count = ::read(m_readEnd, numbers, sizeof numbers)) > 0) {
    for (ssize_t i = 0; i < count; ++i) emit quitRequested(numbers[i]);
  }
}

#include "moc_quit_signal_notifier.cpp"
