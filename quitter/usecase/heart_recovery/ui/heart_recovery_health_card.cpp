#include "quitter/usecase/heart_recovery/ui/heart_recovery_health_card.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/circular_progress_indicator.h"
#include "platform/detached_task.h"
#include "quitter/usecase/heart_recovery/chart/heart_recovery_chart.h"
#include "quitter/usecase/heart_recovery/chart/rhr_chart_point.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_loader.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_outlined_card.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_screen.h"
#include "quitter/usecase/heart_recovery/ui/rhr_connect_button.h"

namespace {

ThemedTextLabel* cardText(const QString& text, ThemedTextLabel::StyleOf style) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setWordWrap(true);
  return label;
}

AppTextStyle cardBodyStyle(const QWidget* widget) {
  return AppThemeData::of(widget).textTheme.bodyMedium;
}

}  // namespace

HeartRecoveryHealthCard::HeartRecoveryHealthCard(Quitter quitter, QWidget* parent)
    : LocalizedWidget(parent),
      m_quitter(std::move(quitter)),
      m_loader(new HeartRecoveryLoader(m_quitter.quitDate().toLocalTime().date(), this)) {
  setObjectName("health-heart-recovery-card");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* inner = new QWidget;
  m_content = new QVBoxLayout(inner);
  m_content->setContentsMargins(0, 0, 0, 0);
  m_content->setSpacing(0);
  m_card = new HeartRecoveryOutlinedCard(inner, {});
  layout->addWidget(m_card);
  connect(m_loader, &HeartRecoveryLoader::changed, this, &HeartRecoveryHealthCard::rebuild);
  m_loader->start();
}

void HeartRecoveryHealthCard::reload(bool authorize) { m_loader->reload(authorize); }

void HeartRecoveryHealthCard::retranslate(const AppLocalizations& texts) {
  m_texts = &texts;
  rebuild();
}

void HeartRecoveryHealthCard::openScreen() {
  QPointer<HeartRecoveryHealthCard> self(this);
  auto open = [](QPointer<HeartRecoveryHealthCard> card, Quitter quitter) -> QCoro::Task<> {
    co_await AppNavigator(card).push(new HeartRecoveryScreen(quitter));
    if (card) card->reload();
  };
  runDetached(open(self, m_quitter), "Open the heart recovery screen");
}

void HeartRecoveryHealthCard::rebuild() {
  if (!m_texts) return;
  const AppLocalizations& texts = *m_texts;
  while (QLayoutItem* item = m_content->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  auto* title = cardText(texts.heart_recovery_title(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.titleMedium;
    style.size = 18;
    style.weight = 600;
    return style;
  });
  m_content->addWidget(title);
  m_content->addSpacing(12);
  const std::optional<RestingHeartRateData>& data = m_loader->data();
  const bool authorized =
      data && data->authorization() == RhrAuthorizationStatus::authorized;
  m_card->setOnTap(authorized ? std::function<void()>([this] { openScreen(); })
                              : std::function<void()>());
  if (!data) {
    m_content->addWidget(new CircularProgressIndicator, 0, Qt::AlignHCenter);
    return;
  }
  if (authorized) {
    if (data->records().isEmpty()) {
      auto* none = cardText(texts.heart_recovery_card_no_readings(), cardBodyStyle);
      none->setObjectName("heart_recovery_card_no_readings");
      m_content->addWidget(none);
      return;
    }
    const QDate today = data->windows().today();
    auto* chart = new HeartRecoveryChart(
        *data, rhrOverviewStart(data->windows().quitDate(), today), today, 15, true);
    // The card takes the taps.
    chart->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->addWidget(chart);
    m_content->addSpacing(8);
    auto* more = cardText(texts.global_see_more(), [](const QWidget* w) {
      const AppThemeData& theme = AppThemeData::of(w);
      AppTextStyle style = theme.textTheme.bodyMedium;
      style.weight = 600;
      style.color = theme.colorScheme.primary;
      return style;
    });
    more->setAlignment(Qt::AlignCenter);
    m_content->addWidget(more);
    return;
  }
  const QString provider = RhrProviders::displayName(m_loader->provider());
  m_content->addWidget(cardText(texts.heart_recovery_card_connect(provider), cardBodyStyle));
  m_content->addSpacing(16);
  std::function<void()> onPressed;
  if (m_loader->canConnect()) onPressed = [this] { m_loader->connectPressed(); };
  m_content->addWidget(new RhrConnectButton(m_loader->provider(), m_loader->loading(), onPressed));
  if (data->availability() == RhrProviderAvailability::unavailable) {
    m_content->addSpacing(8);
    auto* unavailable = cardText(texts.heart_recovery_unavailable(), cardBodyStyle);
    unavailable->setObjectName("heart_recovery_unavailable");
    m_content->addWidget(unavailable);
  }
}

#include "moc_heart_recovery_health_card.cpp"
