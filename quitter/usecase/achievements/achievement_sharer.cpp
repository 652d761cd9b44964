/*
 * Turns one achievement into a picture and a text and hands both to a `WidgetSharer`. `share` is a
 * coroutine that first awaits the disk space check, then the setup of the logo frame, and only
 * then works out the unlock time and the text. It reads its members after those waits, so the
 * sharer has to outlive the task it returned.
 */
#include "quitter/usecase/achievements/achievement_sharer.h"

#include <QPointer>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/disk/disk_space_checker.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/disk_space_check.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/widget_sharer.h"
#include "quitter/usecase/achievements/rules/achievement_calculator.h"
#include "quitter/usecase/achievements/shared_achievement_widget.h"
#include "quitter/usecase/share_texts/social_media_share_text_generator.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

AchievementSharer::AchievementSharer(std::shared_ptr<const Achievement> achievement, Quitter quitter)
    : m_achievement(std::move(achievement)), m_quitter(std::move(quitter)) {}

QCoro::Task<> AchievementSharer::share(QWidget* context, Action action,
                                       SocialNetwork network) const {
  // A `QPointer` turns null when the widget is destroyed. The screen can close during either wait,
  // so it is tested after each one, before its texts are looked up.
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
  // One reading of the clock serves the statistics, the unlock time and the picture, so they agree
  // on the instant.
  const QDateTime now = getIt<TimeProvider>()->now();
  const QDateTime unlockTime = AchievementCalculator().unlockTime(
      *m_achievement, m_quitter, QuitStatsCalculator(m_quitter, now).calculate());
  // Local copies for the builder, which captures them by value and so doesn't depend on the
  // sharer.
  const auto achievement = m_achievement;
  const Quitter quitter = m_quitter;
  const WidgetSharer::WidgetBuilder picture = [&texts, achievement, quitter, unlockTime, now] {
    return std::make_unique<SharedAchievementWidget>(texts, achievement, quitter, unlockTime, now);
  };
  const SocialMediaShareTextGenerator generator = SocialMediaShareTextGenerator::forAppUser(texts);
  // A network passed along with another action is ignored: share with x still gets the generic
  // text.
  const SocialNetwork target = action == Action::network ? network : SocialNetwork::generic;
  const QString text = generator.generateTextForAchievement(*achievement, quitter, target);
  const WidgetSharer sharer;
  switch (action) {
    case Action::share:
      sharer.share(screen, picture, text);
      break;
    case Action::preview:
      co_await sharer.preview(screen, picture, text);
      break;
    case Action::network:
      switch (network) {
        case SocialNetwork::x:
          co_await sharer.shareOnX(screen, picture, text);
          break;
        case SocialNetwork::instagram:
          co_await sharer.shareOnInstagram(screen, picture, text);
          break;
        case SocialNetwork::facebook:
          co_await sharer.shareOnFacebook(screen, picture, text);
          break;
        case SocialNetwork::tiktok:
          co_await sharer.shareOnTikTok(screen, picture, text);
          break;
        case SocialNetwork::generic:
          sharer.share(screen, picture, text);
          break;
      }
      break;
  }
}
