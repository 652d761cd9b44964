/*
 * Fills in the base button's options for withdrawing an invitation: the label, the outline and an
 * action that logs the withdrawal and then runs the delete request. A free function builds them
 * because the base class takes them in its constructor.
 */
#include "quitter/usecase/buddies/ui/cancel_buddy_invitation_button.h"

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/buddies/data/buddies_delete_request_use_case.h"

namespace {

BuddyBaseButton::Options cancelBuddyInvitationOptions(qint64 id, const QString& nick,
                                                      const AppLocalizations& texts) {
  BuddyBaseButton::Options options;
  options.label = texts.buddies_invitation_requested();
  options.outlined = true;
  // The id and nick are captured by value: the action runs on a later press, when the caller's
  // nick may no longer exist.
  options.action = [id, nick](QWidget*) -> QCoro::Task<> {
    AnalyticsManager().logBuddyCancelRequest();
    co_await getIt<BuddiesDeleteRequestUseCase>()->launch(id, nick);
  };
  return options;
}

}  // namespace

CancelBuddyInvitationButton::CancelBuddyInvitationButton(qint64 id, const QString& nick,
                                                         const AppLocalizations& texts,
                                                         QWidget* parent)
    : BuddyBaseButton(cancelBuddyInvitationOptions(id, nick, texts), parent) {}

#include "moc_cancel_buddy_invitation_button.cpp"
