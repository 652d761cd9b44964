#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>

// The dialog for an action that failed: without a connection the offline dialog, whose button
// runs `retry` again; any other failure the error dialog titled "Whoops!" with its message.
class FailureDialog {
 public:
  FailureDialog(QWidget* context, std::exception_ptr failure, std::function<void()> retry);

  QCoro::Task<> show() const;

 private:
  QPointer<QWidget> m_context;
  std::exception_ptr m_failure;
  std::function<void()> m_retry;
};
