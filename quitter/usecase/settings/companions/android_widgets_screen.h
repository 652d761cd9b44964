#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

// The home-screen widgets, each with a preview; a tap on one asks the launcher to pin it.
class AndroidWidgetsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit AndroidWidgetsScreen(QWidget* parent = nullptr);

  static constexpr const char* kProviderPrefix = "com.dornick.velmora.widget.";

  // Reports the tap, then asks the launcher to pin the provider's widget.
  static QCoro::Task<> addWidget(QString providerName);
};
