#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// Asks for the account's password in a RequestPasswordDialog over the whole app.
class PromptPasswordDialog {
 public:
  // `intro`: say that the password confirms the deletion; `retry`: say that the last one was
  // wrong. Completes with the typed password, or none when the dialog was cancelled.
  static QCoro::Task<std::optional<QString>> show(QWidget* context, bool intro, bool retry);
};
