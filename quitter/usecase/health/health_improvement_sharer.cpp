#include "quitter/usecase/health/health_improvement_sharer.h"

#include <QPointer>

#include "common/infrastructure/disk/disk_space_checker.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/disk_space_check.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/widget_sharer.h"
#include "quitter/usecase/health/data/health_calculator.h"
#include "quitter/usecase/health/data/health_text_mapper.h"
#include "quitter/usecase/health/shared_health_improvement_widget.h"
#include "quitter/usecase/share_texts/social_media_share_text_generator.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

HealthImprovementSharer::HealthImprovementSharer(HealthImprovement improvement, Quitter quitter)
    : m_improvement(std::move(improvement)), m_quitter(std::move(quitter)) {}

QCoro::Task<> HealthImprovementSharer::share(QWidget* context, Action action,
                                             SocialNetwork network) const {
  QPointer<QWidget> screen = context;
  try {
    co_await checkDiskSpaceOrShowError(context);
  } catch (const InsufficientDiskSpace&) {
    co_return;  // the error dialog has told the user
  }
  if (!screen) co_return;
  co_await VelmoraLogoSharedImageWidgetOverWhite::init();
  if (!screen) co_return;
  const AppLocalizations& texts = appTexts(screen);
  const QDateTime now = getIt<TimeProvider>()->now();
  const HealthCalculator calculator;
  const double progress =
      calculator.calculateProgress(m_improvement, QuitStatsCalculator(m_quitter, now).calculate());
  const QDateTime reachTime = calculator.unlockTime(m_improvement, m_quitter);
  const HealthImprovement improvement = m_improvement;
  const WidgetSharer::WidgetBuilder picture = [&texts, improvement, progress, reachTime, now] {
    return std::make_unique<SharedHealthImprovementWidget>(texts, improvement, progress,
                                                           reachTime, now);
  };
  const SocialMediaShareTextGenerator generator = SocialMediaShareTextGenerator::forAppUser(texts);
  const SocialNetwork target = action == Action::network ? network : SocialNetwork::generic;
  const QString text = generator.generateTextForHealthImprovement(
      HealthTextMapper(texts, false).getBody(improvement), target);
  const WidgetSharer sharer;
  if (action == Action::preview) {
    co_await sharer.preview(screen, picture, text);
  } else if (target == SocialNetwork::x) {
    co_await sharer.shareOnX(screen, picture, text);
  } else if (target == SocialNetwork::instagram) {
    co_await sharer.shareOnInstagram(screen, picture, text);
  } else if (target == SocialNetwork::facebook) {
    co_await sharer.shareOnFacebook(screen, picture, text);
  } else if (target == SocialNetwork::tiktok) {
    co_await sharer.shareOnTikTok(screen, picture, text);
  } else {
    sharer.share(screen, picture, text);
  }
}
