/*
 * Holds either the caller's title widget or a themed text label within the same margins.
 */
#include "common/widget/app_bottom_sheet_title.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"

AppBottomSheetTitle::AppBottomSheetTitle(std::optional<QString> title, QWidget* titleWidget,
                                         QWidget* parent)
    : QWidget(parent) {
  setObjectName("app_bottom_sheet_title");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 0, 24, 12);
  // A title widget takes precedence, and the text is then ignored.
  if (titleWidget) {
    layout->addWidget(titleWidget);
    return;
  }
  // The style is handed over as a function of a widget, so the theme is looked up from the widget
  // passed in.
  auto* text = new ThemedTextLabel(title.value_or(QString()), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleSmall;
  });
  text->setObjectName("app_bottom_sheet_title_text");
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
}

#include "moc_app_bottom_sheet_title.cpp"
