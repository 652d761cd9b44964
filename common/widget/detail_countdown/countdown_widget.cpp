#include "common/widget/detail_countdown/countdown_widget.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/detail_countdown/time_countdown_widget.h"
#include "common/widget/layout/app_divider.h"

CountdownWidget::CountdownWidget(std::chrono::microseconds remaining, QWidget* parent)
    : LocalizedWidget(parent) {
  setObjectName("countdown");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new AppDivider(true, 3));
  auto* heading = new QWidget;
  auto* headingLayout = new QVBoxLayout(heading);
  headingLayout->setContentsMargins(36, 16, 36, 8);
  headingLayout->setSpacing(0);
  m_title = new ThemedTextLabel(QString(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.titleLarge;
    style.weight = 600;
    return style;
  });
  m_title->setObjectName("countdown_title");
  m_body = new ThemedTextLabel(QString(), bodyMediumSecondaryTextStyle);
  m_body->setObjectName("countdown_body");
  headingLayout->addWidget(m_title);
  headingLayout->addWidget(m_body);
  column->addWidget(heading);
  m_time = new TimeCountdownWidget(remaining);
  column->addWidget(m_time);
}

void CountdownWidget::setRemaining(std::chrono::microseconds remaining) {
  m_time->setRemaining(remaining);
}

void CountdownWidget::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.countdown_title());
  m_body->setText(texts.countdown_body());
}

#include "moc_countdown_widget.cpp"
