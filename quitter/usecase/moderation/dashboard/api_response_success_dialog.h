#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

// The dashboard's success: the team's picture and, under it, the message as selectable text.
// No title and no buttons; a tap beside it or going back closes it.
class ApiResponseSuccessDialog {
 public:
  explicit ApiResponseSuccessDialog(QWidget* context) : m_context(context) {}

  // Completes when the dialog closes.
  QCoro::Task<> show(std::optional<QString> customMessage = std::nullopt) const;

 private:
  QPointer<QWidget> m_context;
};
