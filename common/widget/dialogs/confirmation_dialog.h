#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>
#include <optional>

#include "common/navigation/navigation_result.h"

class AppLocalizations;
class QWidget;

// What the yes/no, confirm/cancel and retry/cancel dialogs share: a TwoOptionsDialog with their
// labels. A tap outside closes it without a value when `barrierDismissible`.
class ConfirmationDialog {
 public:
  virtual ~ConfirmationDialog() = default;

  QCoro::Task<std::optional<NavigationResult>> show() const;

 protected:
  ConfirmationDialog(QWidget* context, QString title, QString body,
                     std::function<void()> onConfirmed, bool barrierDismissible);

  virtual QString confirmLabel(const AppLocalizations& texts) const = 0;
  virtual QString cancelLabel(const AppLocalizations& texts) const = 0;

 private:
  QPointer<QWidget> m_context;
  QString m_title;
  QString m_body;
  std::function<void()> m_onConfirmed;
  bool m_barrierDismissible;
};
