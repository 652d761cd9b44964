/*
 * Lays out the placeholder for an empty buddies list: picture, title, text and button in one
 * centred column inside a scroll area. The content decides between two spacings, signed out or
 * not, and whether the button can be seen. The widget itself only carries the scroll area, so the
 * visible margins belong to the column.
 */
#include "quitter/usecase/buddies/ui/buddies_empty_case.h"

#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_scroll_area.h"
#include "quitter/usecase/buddies/buddies_assets.h"

BuddiesEmptyCase::BuddiesEmptyCase(Content content, QWidget* parent) : QWidget(parent) {
  initBuddiesAssets();
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  if (content.signedOutLook) {
    layout->setContentsMargins(24, 24, 24, 8);
  } else {
    layout->setContentsMargins(32, 8, 32, 8);
  }
  layout->setSpacing(0);
  // This stretch and its twin at the end share the spare height equally, which centres the column
  // vertically.
  layout->addStretch(1);
  AppSvg::Options picture;
  picture.width = 240;
  picture.height = 160;
  layout->addWidget(AppSvg::asset("packages/common/assets/buddies/buddies_empty_case.svg", picture),
                    0, Qt::AlignHCenter);
  layout->addSpacing(content.signedOutLook ? 24 : 16);
  auto* title = new ThemedTextLabel(content.title, emptyStateTitleStyle);
  title->setObjectName("buddies_empty_case_title");
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  layout->addWidget(title);
  layout->addSpacing(8);
  // A function instead of a fixed style, so the label can take it from the theme that applies to
  // the widget.
  auto* body = new ThemedTextLabel(content.body, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  body->setObjectName("buddies_empty_case_body");
  body->setAlignment(Qt::AlignCenter);
  body->setWordWrap(true);
  layout->addWidget(body);
  layout->addSpacing(8);
  auto* button = new AppTextButton(content.buttonLabel, content.onButtonPressed);
  button->setObjectName("buddies_empty_case_button");
  if (!content.onButtonPressed) {
    // Without an action the button is hidden but keeps its space, so picture and texts stand at
    // the same height with or without it.
    QSizePolicy keepsItsPlace = button->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    button->setSizePolicy(keepsItsPlace);
    button->hide();
  }
  layout->addWidget(button, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // When the height is too small for the column, it scrolls instead of being squeezed.
  auto* scroll = new AppScrollArea(column);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
}

#include "moc_buddies_empty_case.cpp"
