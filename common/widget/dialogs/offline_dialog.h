#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// The error dialog for a request that could not reach the network. With a retry its button
// reads "try again", closes with `done` and retries; without one it reads "close".
class OfflineDialog {
 public:
  explicit OfflineDialog(QWidget* context, std::function<void()> onRetry = {});

  QCoro::Task<std::optional<NavigationResult>> show() const;

 private:
  QPointer<QWidget> m_context;
  std::function<void()> m_onRetry;
};
