#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the event loop, so that a stop asked by the
// session or the terminal can end the program the way its own quit does instead of killing it.
// The handler only writes the signal's number into a socket pair; everything else runs on the
// loop. One at a time in a process; the handlers found before come back when it goes.
class QuitSignalNotifier : public QObject {
  Q_OBJECT
 public:
  explicit QuitSignalNotifier(QObject* parent = nullptr);
  ~QuitSignalNotifier() override;

 signals:
  void quitRequested(int signalNumber);

 private:
  void readSignals();

  int m_readEnd = -1;
  QSocketNotifier* m_notifier = nullptr;
  struct sigaction m_previousTerm {};
  struct sigaction m_previousInt {};
};
