#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// The common error dialog: a title, a body and one button. The button closes the dialog with
// `cancelled`; given an action it closes with `done` and then runs the action. A tap outside
// closes it without a value.
class ErrorDialog {
 public:
  ErrorDialog(QWidget* context, QString title, QString body,
              std::optional<QString> buttonLabel = std::nullopt,
              std::function<void()> onButtonPressed = {});

  // Title and body from the failure, in the context's language.
  static ErrorDialog byException(QWidget* context, const std::exception& exception);
  static ErrorDialog byTitleAndException(QWidget* context, const std::exception& exception,
                                         const QString& title,
                                         std::optional<QString> buttonLabel = std::nullopt,
                                         std::function<void()> onButtonPressed = {});
  // The sign-up or sign-in address's domain is not accepted.
  static ErrorDialog emailDomainNotWhitelisted(QWidget* context, const QString& email);

  // The part of the address from its last "@" on, "@" included; the whole text without "@".
  static QString domainFromEmail(const QString& email);

  QCoro::Task<std::optional<NavigationResult>> show() const;

  const QString& title() const { return m_title; }
  const QString& body() const { return m_body; }

 private:
  QPointer<QWidget> m_context;
  QString m_title;
  QString m_body;
  std::optional<QString> m_buttonLabel;
  std::function<void()> m_onButtonPressed;
};
