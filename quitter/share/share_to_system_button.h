#pragma once

#include "quitter/share/base_share_button.h"

// Opens the system share sheet: green (darker on the dark theme) with the platform's share icon.
class ShareToSystemButton : public BaseShareButton {
  Q_OBJECT
 public:
  explicit ShareToSystemButton(std::function<void()> onPressed, QWidget* parent = nullptr);

  static QColor backgroundFor(bool dark);
  // Follows the theme of the place the button sits in.
  QBrush background() const override;
};
