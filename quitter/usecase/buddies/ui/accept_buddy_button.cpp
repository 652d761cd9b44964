/*
 * Supplies the base button with what makes it an accept button: a label chosen by where it stands,
 * and an action that logs the press and runs the confirm use case for one nick.
 */
#include "quitter/usecase/buddies/ui/accept_buddy_button.h"

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/buddies/data/buddies_confirm_request_use_case.h"

namespace {

BuddyBaseButton::Options acceptBuddyOptions(const QString& nick, bool onProfileScreen,
                                            const AppLocalizations& texts) {
  BuddyBaseButton::Options options;
  options.label = onProfileScreen ? texts.global_accept() : texts.global_confirm();
  // The nick is captured by value because the action runs on a later press, when the constructor's
  // reference may be gone; the texts are needed only now, for the label.
  options.action = [nick](QWidget*) -> QCoro::Task<> {
    // Logged before the request, so failed attempts are counted too.
    AnalyticsManager().logBuddyAcceptRequest();
    co_await getIt<BuddiesConfirmRequestUseCase>()->launch(nick);
  };
  return options;
}

}  // namespace

AcceptBuddyButton::AcceptBuddyButton(const QString& nick, bool onProfileScreen,
                                     const AppLocalizations& texts, QWidget* parent)
    : BuddyBaseButton(acceptBuddyOptions(nick, onProfileScreen, texts), parent) {}

#include "moc_accept_buddy_button.cpp"
