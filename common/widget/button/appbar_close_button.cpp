#include "common/widget/button/appbar_close_button.h"

#include "common/navigation/app_navigator.h"

AppBarCloseButton::AppBarCloseButton(std::optional<QColor> color, QWidget* parent)
    : AppBarIconButton(color, 0xE16A, parent) {
  setObjectName("close_button");
  connect(this, &QAbstractButton::clicked, this, [this] { AppNavigator(this).pop(); });
}

#include "moc_appbar_close_button.cpp"
