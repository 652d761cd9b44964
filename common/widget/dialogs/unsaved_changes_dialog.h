#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// Asks whether to leave a screen with unsaved changes; yes closes the dialog and then the
// screen the dialog was made for.
class UnsavedChangesDialog {
 public:
  explicit UnsavedChangesDialog(QWidget* context) : m_context(context) {}

  QCoro::Task<std::optional<NavigationResult>> show() const;

 private:
  QPointer<QWidget> m_context;
};
