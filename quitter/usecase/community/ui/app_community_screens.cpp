/*
 * Opens the community's pages, sheets and dialogs and builds its embeddable widgets behind the
 * CommunityScreens interface. Methods that return a task let the caller wait for an outcome; for
 * the nick and rules pages, true means that the page ended with a done result. Page openings
 * without a task run detached, so the caller goes on at once. Opening a profile or an avatar first
 * announces a chat tab change through CommunityStreams.
 */
#include "quitter/usecase/community/ui/app_community_screens.h"

#include <QPointer>

#include "common/navigation/app_navigator.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/community/api/ban_options_sheet.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/mentions_detector.h"
#include "quitter/usecase/community/ui/change_nick_dialog.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/chat_message_input_widget.h"
#include "quitter/usecase/community/ui/choose_nick_screen.h"
#include "quitter/usecase/community/ui/community_rules_screen.h"
#include "quitter/usecase/community/ui/offline_case_widget.h"
#include "quitter/usecase/community/ui/select_language_bottom_sheet.h"
#include "quitter/usecase/community/ui/text_with_mentions.h"

namespace {

// The source travels to the page as text, and every value other than chat becomes mutedUsersList,
// so a new source needs its own branch here.
QString profileSourceName(PublicUserProfileSource source) {
  return source == PublicUserProfileSource::chat ? QStringLiteral("chat")
                                                 : QStringLiteral("mutedUsersList");
}

// The nick is taken by value because openProfile returns while this coroutine still waits, and a
// reference to its argument could dangle by then.
QCoro::Task<> openProfileThenMaybeAd(QPointer<QWidget> where, QString nick,
                                     PublicUserProfileSource source) {
  QWidget* profile = AppScreens::create(
      {ScreenNames::kPublicUserProfile, {{"nick", nick}, {"source", profileSourceName(source)}}},
      ScreenNames::kPublicUserProfile);
  co_await AppNavigator(where).push(profile);
  // This runs once the push has finished. A member's own profile brings no ad, and without a
  // registered ads manager the task simply ends.
  const std::optional<QString> own = chatSignedInNick();
  if (own && *own == nick) co_return;
  if (!ServiceRegistry::instance().isRegistered<InterstitialAdsManager>()) co_return;
  const std::shared_ptr<InterstitialAdsManager> ads = getIt<InterstitialAdsManager>();
  co_await ads->showAdIfPossible();
}

// A page that closes without a result counts as not done.
bool pushedWithDone(const AppNavigator::MaybeResult& result) { return result && result->isDone(); }

}  // namespace

void AppCommunityScreens::openProfile(QWidget* context, const QString& nick,
                                      PublicUserProfileSource source) {
  getIt<CommunityStreams>()->publishChatTabChanged();
  runDetached(openProfileThenMaybeAd(context, nick, source), "Opening a public profile");
}

void AppCommunityScreens::showFullscreenAvatar(QWidget* context, const QString& avatar) {
  // Published before the check for an empty avatar, so listeners hear of it even when no picture
  // opens.
  getIt<CommunityStreams>()->publishChatTabChanged();
  if (avatar.isEmpty()) return;
  QWidget* picture = AppScreens::create({ScreenNames::kPublicUserProfilePicture, {{"extra", avatar}}},
                                        ScreenNames::kPublicUserProfilePicture);
  runDetached(AppNavigator(context).pushFadeAnimation(picture), "Opening an avatar");
}

QCoro::Task<bool> AppCommunityScreens::openChooseNickScreen(QWidget* context,
                                                            std::function<void()> onNickChosen) {
  const bool chosen = pushedWithDone(co_await AppNavigator(context).push(new ChooseNickScreen));
  // The callback may be empty. It is called before the task completes, so the awaiting caller goes
  // on after it.
  if (chosen && onNickChosen) onNickChosen();
  co_return chosen;
}

QCoro::Task<bool> AppCommunityScreens::showChangeNickDialog(QWidget* context, QString nick) {
  co_return co_await ChangeNickDialog::show(context, nick);
}

QCoro::Task<bool> AppCommunityScreens::openCommunityRules(QWidget* context, bool withAcceptButton) {
  co_return pushedWithDone(
      co_await AppNavigator(context).push(new CommunityRulesScreen(withAcceptButton)));
}

void AppCommunityScreens::openMutedUsers(QWidget* context) {
  runDetached(AppNavigator(context).push(
                  AppScreens::create({ScreenNames::kMutedUsers, {}}, ScreenNames::kMutedUsers)),
              "Opening the muted users");
}

void AppCommunityScreens::showSelectLanguageBottomSheet(QWidget* context) {
  runDetached(SelectLanguageBottomSheet::show(context), "The room sheet");
}

void AppCommunityScreens::showBanOptionsBottomSheet(QWidget* context, QString nick) {
  // Without a registered sheet the request is dropped silently.
  if (!ServiceRegistry::instance().isRegistered<BanOptionsSheet>()) return;
  getIt<BanOptionsSheet>()->show(context, nick);
}

QWidget* AppCommunityScreens::createChatMessageInput(QWidget* parent,
                                                     std::function<void(const QString&)> send) {
  return new ChatMessageInputWidget(std::move(send), parent);
}

QWidget* AppCommunityScreens::createOfflineCaseWidget(QWidget* parent) {
  return new OfflineCaseWidget(parent);
}

QWidget* AppCommunityScreens::createTextWithMentions(QWidget* parent, const QString& text) {
  const std::optional<QString> nick = chatSignedInNick();
  // The detector gets the member's nick in lower case, so Lynx is passed as lynx, and no nick at
  // all when nobody is signed in.
  const MentionsDetector detector(nick ? std::optional<QString>(nick->toLower()) : std::nullopt);
  return new TextWithMentions(detector.detect(text), parent);
}
