/*
 * Centres a picture and two lines of text between equal stretches. The constructor leaves both
 * labels empty; retranslate fills them and picks the title by the kind of device.
 */
#include "quitter/usecase/community/ui/offline_case_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/device_type.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_svg.h"
#include "quitter/usecase/community/community_assets.h"

OfflineCaseWidget::OfflineCaseWidget(QWidget* parent)
    : LocalizedWidget(parent), m_title(new QLabel), m_check(new QLabel) {
  setObjectName("offline_case");
  initCommunityAssets();
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(32, 32, 32, 32);
  column->setSpacing(16);
  column->addStretch(1);
  AppSvg::Options options;
  options.height = 174;
  auto* picture = AppSvg::asset("packages/common/assets/offline.svg", options);
  // The fixed height keeps the column from squeezing or stretching the picture when the labels
  // wrap onto more lines.
  picture->setFixedHeight(174);
  column->addWidget(picture);
  for (QLabel* label : {m_title, m_check}) {
    // As plain text, a translation containing "<" or "&" is not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  m_title->setObjectName("offline_case_title");
  const AppThemeData& theme = AppThemeData::of(this);
  theme.textTheme.titleLarge.applyTo(*m_title);
  theme.textTheme.bodyMedium.applyTo(*m_check);
  column->addStretch(1);
}

void OfflineCaseWidget::retranslate(const AppLocalizations& texts) {
  m_title->setText(isTablet() ? texts.offline_dialog_tablet_title()
                              : texts.offline_dialog_phone_title());
  m_check->setText(texts.offline_dialog_check());
}

#include "moc_offline_case_widget.cpp"
