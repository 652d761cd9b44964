#pragma once

#include <QWidget>

// How the home-screen and lock-screen widgets look, with the way to Apple's instructions for
// adding them.
class IosWidgetsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit IosWidgetsScreen(QWidget* parent = nullptr);

  static constexpr const char* kWidgetsHelpUrl = "https://support.apple.com/118610";
};
