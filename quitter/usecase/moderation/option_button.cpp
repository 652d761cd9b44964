#include "quitter/usecase/moderation/option_button.h"

#include <QHBoxLayout>

#include "common/widget/button/app_elevated_button.h"
#include "common/widget/material_icon.h"

AppElevatedButton* optionButton(const QString& label, char32_t icon, std::function<void()> onPressed,
                                const QString& objectName) {
  auto* button = new AppElevatedButton(label, std::move(onPressed));
  button->setObjectName(objectName);
  button->setFillsWidth(true);
  // The label is centred by the button itself; the icon rides on top at the start.
  auto* row = new QHBoxLayout(button);
  row->setContentsMargins(16, 0, 16, 0);
  auto* glyph = new MaterialIcon(icon, 20);
  glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(glyph);
  row->addStretch(1);
  return button;
}
