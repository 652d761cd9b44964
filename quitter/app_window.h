#pragma once

#include "common/widget/app_scope.h"

// The phone-sized window (390 × 844 logical pixels) that holds the app's screens.
class AppWindow : public AppScope {
  Q_OBJECT
 public:
  static constexpr int kWidth = 390;
  static constexpr int kHeight = 844;

  explicit AppWindow(QWidget* parent = nullptr);

  // Renders the window as it stands to a PNG file; false when it could not be written.
  bool saveScreenshot(const QString& path);
};
