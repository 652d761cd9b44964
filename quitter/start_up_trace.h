#pragma once

#include <QStringList>

// The steps of the start-up in the order they ran: what a test (or a developer) reads to see
// that start-up kept its order. Steps of features not built yet carry "(waiting for feature)".
class StartUpTrace {
 public:
  static StartUpTrace& instance();
  void add(const QString& step);
  const QStringList& steps() const { return m_steps; }
  void clear() { m_steps.clear(); }

 private:
  QStringList m_steps;
};
