#include "common/widget/button/appbar_back_button.h"

#include "common/navigation/app_navigator.h"

AppBarBackButton::AppBarBackButton(std::function<void()> onPressed, std::optional<QColor> color,
                                   QWidget* parent)
    : AppBarIconButton(color, 0xE092, parent) {
  setObjectName("back_button");
  connect(this, &QAbstractButton::clicked, this, [this, onPressed = std::move(onPressed)] {
    if (onPressed) {
      onPressed();
    } else {
      AppNavigator(this).pop();
    }
  });
}

#include "moc_appbar_back_button.cpp"
