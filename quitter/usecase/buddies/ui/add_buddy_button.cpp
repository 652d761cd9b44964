/*
 * Supplies the base button with the label and action for inviting a peer. On a press, an account
 * without a nick is first sent to choose one; then the press is logged and the invitation sent.
 */
#include "quitter/usecase/buddies/ui/add_buddy_button.h"

#include <QPointer>

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/buddies/data/buddies_send_invitation_use_case.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

namespace {

BuddyBaseButton::Options addBuddyOptions(const QString& nick, const AppLocalizations& texts) {
  BuddyBaseButton::Options options;
  options.label = texts.buddies_add_to_buddies();
  options.action = [nick](QWidget* context) -> QCoro::Task<> {
    // The button may be destroyed while the nick screen is open; the guarded pointer then turns
    // null instead of dangling.
    const QPointer<QWidget> button(context);
    const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
    // Signed out, this step is skipped and the use case below throws UserNotLoggedInException.
    if (account && !account->nick()) {
      const std::function<void()> nothingMore;
      const bool chosen = co_await getIt<CommunityScreens>()->openChooseNickScreen(button, nothingMore);
      // Without a chosen nick, or with the button gone, nothing is logged or sent.
      if (!chosen || !button) co_return;
    }
    AnalyticsManager().logAddToBuddies();
    co_await getIt<BuddiesSendInvitationUseCase>()->launch(nick);
  };
  return options;
}

}  // namespace

AddBuddyButton::AddBuddyButton(const QString& nick, const AppLocalizations& texts, QWidget* parent)
    : BuddyBaseButton(addBuddyOptions(nick, texts), parent) {}

#include "moc_add_buddy_button.cpp"
