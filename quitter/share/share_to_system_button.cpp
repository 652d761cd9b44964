/*
 * Looks the theme up whenever background() is called, so the colour is not fixed at construction.
 */
#include "quitter/share/share_to_system_button.h"

#include "common/theme/app_theme_data.h"
#include "quitter/widgets/share_icon.h"

// Light green is only the starting value: while the base class is being constructed, a call to
// background() would not yet reach this class's override.
ShareToSystemButton::ShareToSystemButton(std::function<void()> onPressed, QWidget* parent)
    : BaseShareButton(backgroundFor(false),
                      shareIcon(kIconSize, QColor(Qt::white)), std::move(onPressed), parent) {
  setObjectName("share_to_system_button");
}

QColor ShareToSystemButton::backgroundFor(bool dark) {
  return QColor::fromRgba(dark ? 0xFF45AF7D : 0xFF52D094);
}

QBrush ShareToSystemButton::background() const {
  return backgroundFor(AppThemeData::of(this).isDark());
}

#include "moc_share_to_system_button.cpp"
