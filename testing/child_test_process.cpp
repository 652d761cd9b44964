#include "testing/child_test_process.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace {
QProcessEnvironment childEnvironmentWith(const QString& variable, const QString& value) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(variable, value);
  return environment;
}
}  // namespace

ChildTestProcess::ChildTestProcess(const QString& testFilter, const QString& variable,
                                   const QString& value)
    : ChildTestProcess(testFilter, childEnvironmentWith(variable, value)) {}

ChildTestProcess::ChildTestProcess(const QString& testFilter,
                                   const QProcessEnvironment& environment)
    : m_filter(testFilter) {
  m_process.setProcessEnvironment(environment);
}

ChildTestProcess::~ChildTestProcess() {
  if (m_process.state() != QProcess::NotRunning) kill();
}

bool ChildTestProcess::startAndWaitFor(const QByteArray& word) {
  m_process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + m_filter});
  if (!m_process.waitForStarted()) return false;
  while (!m_output.contains(word) && m_process.waitForReadyRead(20000)) {
    m_output += m_process.readAllStandardOutput();
  }
  return m_output.contains(word);
}

void ChildTestProcess::kill() {
  m_process.kill();
  m_process.waitForFinished();
}
