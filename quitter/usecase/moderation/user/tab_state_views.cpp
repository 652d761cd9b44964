#include "quitter/usecase/moderation/user/tab_state_views.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "quitter/usecase/moderation/plain_text_label.h"

namespace TabStateViews {

QWidget* spinner(const QString& name) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* indicator = new CircularProgressIndicator;
  indicator->setObjectName(name);
  column->addWidget(indicator, 0, Qt::AlignCenter);
  return page;
}

QWidget* message(const QString& text, const QString& name, const QString& actionLabel,
                 std::function<void()> action) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 16, 16, 16);
  column->addStretch(1);
  auto* label = plainTextLabel(text, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyLarge;
  }, name);
  label->setAlignment(Qt::AlignCenter);
  column->addWidget(label);
  if (action) {
    auto* button = new AppTextButton(actionLabel, std::move(action));
    button->setObjectName(name + "_action");
    column->addWidget(button, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
  return page;
}

}  // namespace TabStateViews
