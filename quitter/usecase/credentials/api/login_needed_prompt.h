#pragma once

#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

// The account's prompt for an action that needs an account (the chat's first message), offered
// to other features; registered by the account feature.
class LoginNeededPrompt {
 public:
  using Show = std::function<QCoro::Task<bool>(QWidget* context)>;

  explicit LoginNeededPrompt(Show show) : m_show(std::move(show)) {}

  // True when the user signed in through it.
  QCoro::Task<bool> show(QWidget* context) const { return m_show(context); }

 private:
  Show m_show;
};
