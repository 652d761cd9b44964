#pragma once

#include <QWidget>
#include <functional>

#include "quitter/usecase/live_sessions/api/expert_details.h"

// Makes the expert's page; registered by the live sessions feature, opened by the course's author
// row as well.
class ExpertDetailScreenFactory {
 public:
  using Make = std::function<QWidget*(const ExpertDetails& expert)>;
  explicit ExpertDetailScreenFactory(Make make) : m_make(std::move(make)) {}

  QWidget* create(const ExpertDetails& expert) const { return m_make(expert); }

 private:
  Make m_make;
};
