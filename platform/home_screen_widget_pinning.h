#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The launcher's offer to pin one of the app's home-screen widgets. The desktop has no launcher
// that takes such a request: it is never supported and nothing is ever pinned.
class HomeScreenWidgetPinning {
 public:
  virtual ~HomeScreenWidgetPinning() = default;

  virtual QCoro::Task<bool> isRequestPinWidgetSupported();
  // True once the user pinned the widget of the provider (`qualifiedName` is its full name);
  // false when they cancelled or the launcher cannot pin.
  virtual QCoro::Task<bool> requestPinWidget(const QString& providerName,
                                             const QString& qualifiedName);
};
