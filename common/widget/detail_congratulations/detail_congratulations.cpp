#include "common/widget/detail_congratulations/detail_congratulations.h"

#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/safe_top_box.h"

DetailCongratulations::DetailCongratulations(CongratulationsType type, QWidget* parent)
    : LocalizedWidget(parent), m_type(type) {
  setObjectName("detail_congratulations");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // A 56 high box kept below the status bar.
  column->addWidget(new SafeTopBox);
  column->addSpacing(56);
  column->addSpacing(16);
  m_title = new ThemedTextLabel(QString(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.headlineSmall;
    style.size = 30;
    style.weight = 600;
    return style;
  });
  m_title->setObjectName("detail_congratulations_title");
  m_title->setAlignment(Qt::AlignCenter);
  column->addWidget(m_title);
  column->addSpacing(4);
  m_subtitle = new ThemedTextLabel(QString(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyLarge;
    style.family = Fonts::poppins();
    style.size = 16;
    style.weight = 500;
    return style;
  });
  m_subtitle->setObjectName("detail_congratulations_subtitle");
  m_subtitle->setAlignment(Qt::AlignCenter);
  column->addWidget(m_subtitle);
}

void DetailCongratulations::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.summary_title_initial_congrats());
  m_subtitle->setText(m_type == CongratulationsType::health ? texts.notification_health_title()
                                                            : texts.detail_achievement_unlocked());
}

#include "moc_detail_congratulations.cpp"
