#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// Blocks the screen while work runs. Only its caller closes it, with a pop, when the work ends.
class LoadingDialog {
 public:
  explicit LoadingDialog(QWidget* context) : m_context(context) {}

  QCoro::Task<std::optional<NavigationResult>> show() const;

 private:
  QPointer<QWidget> m_context;
};
