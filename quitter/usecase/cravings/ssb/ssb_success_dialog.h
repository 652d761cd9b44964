#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// Confirms the requested call and offers to save the foundation's number in the contacts.
class SsbSuccessDialog {
 public:
  explicit SsbSuccessDialog(QWidget* context) : m_context(context) {}

  QCoro::Task<std::optional<NavigationResult>> show() const;

 private:
  QPointer<QWidget> m_context;
};
