#include "quitter/usecase/onboarding/ui/month_maths_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/fonts/material_icons.h"
#include "common/generated/app_localizations.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_theme.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"
#include "quitter/usecase/onboarding/ui/stats_item.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"
#include "quitter/widgets/currency_coin.h"

namespace {
constexpr qint64 kFirstMonthSeconds = 30LL * 24 * 60 * 60;
constexpr int kMonthMathsIconSize = 32;
constexpr int kHealthBoxMaxHeight = 260;
const QColor kCoinYellow(0xff, 0xc1, 0x07);

QWidget* healthIcon() {
  auto* icon = new ThemedTextLabel(MaterialIcons::glyph(QStringLiteral("monitor_heart")),
                                   [](const QWidget*) {
                                     AppTextStyle style;
                                     style.family = MaterialIcons::family();
                                     style.size = 48;
                                     style.color = QColor(0xe5, 0x39, 0x35);
                                     return style;
                                   });
  icon->setAlignment(Qt::AlignCenter);
  return icon;
}
}  // namespace

MonthMathsPage::MonthMathsPage(std::function<void()> onForward, std::function<void()> onBack,
                               bool isLast, Quitter quitter, QWidget* parent)
    : LocalizedWidget(parent),
      m_quitter(std::move(quitter)),
      m_isLast(isLast),
      m_title(new OnboardingTitle(QString())),
      m_health(new ThemedTextLabel(
          QString(),
          [](const QWidget* widget) {
            return onboardingThemeData(AppThemeData::of(widget)).textTheme.bodyMedium;
          })),
      m_next(new NextButton(std::move(onForward))) {
  setObjectName("month_maths_page");
  m_title->setObjectName("onboarding_page_title");
  m_title->setWordWrap(true);
  m_health->setObjectName("month_maths_health");
  m_health->setAlignment(Qt::AlignCenter);
  m_health->setWordWrap(true);

  AppSvg::Options flameSize;
  flameSize.width = kMonthMathsIconSize;
  flameSize.height = kMonthMathsIconSize;
  m_cigarettes = new StatsItem(AppSvg::asset("packages/common/assets/home/flame.svg", flameSize),
                               QString(), QString());
  m_cigarettes->setObjectName("month_maths_cigarettes");
  m_coin = new CurrencyCoin(m_quitter.currency(), kMonthMathsIconSize, kCoinYellow);
  m_money = new StatsItem(m_coin, QString(), QString());
  m_money->setObjectName("month_maths_money");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 48, 8, 8);
  column->setSpacing(0);
  column->addStretch(1);
  column->addWidget(m_title);
  column->addSpacing(16);
  auto* figures = new QHBoxLayout;
  figures->setSpacing(0);
  figures->addWidget(m_cigarettes, 1);
  figures->addWidget(m_money, 1);
  column->addLayout(figures);
  auto* healthBox = new QWidget;
  healthBox->setMaximumHeight(kHealthBoxMaxHeight);
  auto* healthColumn = new QVBoxLayout(healthBox);
  healthColumn->setContentsMargins(24, 16, 24, 16);
  healthColumn->addWidget(healthIcon());
  healthColumn->addSpacing(8);
  healthColumn->addWidget(m_health);
  column->addWidget(healthBox);
  column->addStretch(1);
  column->addWidget(m_next);
  new OverlayBackButton(this, std::move(onBack));
}

QDateTime MonthMathsPage::referenceTime(const Quitter& quitter) {
  return quitter.quitDate().addSecs(kFirstMonthSeconds);
}

void MonthMathsPage::setQuitter(const Quitter& quitter) {
  const bool currencyChanged = quitter.currency() != m_quitter.currency();
  m_quitter = quitter;
  if (currencyChanged) {
    auto* coin = new CurrencyCoin(m_quitter.currency(), kMonthMathsIconSize, kCoinYellow);
    m_coin->parentWidget()->layout()->replaceWidget(m_coin, coin);
    m_coin->deleteLater();
    m_coin = coin;
  }
  retranslate(appTexts(this));
}

void MonthMathsPage::setIsLast(bool isLast) {
  m_isLast = isLast;
  retranslate(appTexts(this));
}

void MonthMathsPage::retranslate(const AppLocalizations& texts) {
  const QuitStats stats = QuitStatsCalculator(m_quitter, referenceTime(m_quitter)).calculate();
  const QuitStatsViewModelMapper mapper(m_quitter, stats);
  m_title->setText(texts.wizard_maths_your_first_month());
  m_cigarettes->setTexts(mapper.formatNotSmokedCigarettes(), texts.main_cigs_not_smoked());
  m_money->setTexts(mapper.formatSavedMoney(), texts.main_money_saved());
  m_health->setText(texts.wizard_maths_health_improvements());
  m_next->setLabel(m_isLast ? texts.global_finish() : texts.global_next());
}

#include "moc_month_maths_page.cpp"
