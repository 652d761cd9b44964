#pragma once

#include <QWidget>

// How the watch-face complications look, with the way to Apple's guide for adding them.
class AppleWatchComplicationsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit AppleWatchComplicationsScreen(QWidget* parent = nullptr);

  static constexpr const char* kComplicationsHelpUrl =
      "https://support.apple.com/guide/watch/add-complications-to-the-watch-face-apd8d0b9c582/"
      "watchos";
};
