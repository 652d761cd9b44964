#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// One test of the running test executable, run as a child process with one variable set: for
// tests that kill a process holding something.
class ChildTestProcess {
 public:
  ChildTestProcess(const QString& testFilter, const QString& variable, const QString& value);
  // The child with this whole environment instead.
  ChildTestProcess(const QString& testFilter, const QProcessEnvironment& environment);
  ~ChildTestProcess();

  // Starts the child and waits until it prints `word`; false when it never does.
  bool startAndWaitFor(const QByteArray& word);
  // SIGKILL: no destructor runs, nothing is flushed.
  void kill();

  QByteArray output() const { return m_output; }
  qint64 processId() const { return m_process.processId(); }
  QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }

 private:
  QProcess m_process;
  QString m_filter;
  QByteArray m_output;
};
