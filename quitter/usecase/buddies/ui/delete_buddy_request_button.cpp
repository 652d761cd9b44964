/*
 * Fills in the base button's options for turning down a received request: the label, the texts of
 * the confirmation dialog, and an action that logs and then runs the same delete request use case
 * that withdrawing an invitation and removing a buddy run.
 */
#include "quitter/usecase/buddies/ui/delete_buddy_request_button.h"

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/buddies/data/buddies_delete_request_use_case.h"

namespace {

BuddyBaseButton::Options deleteBuddyRequestOptions(qint64 id, const QString& nick,
                                                   const AppLocalizations& texts) {
  BuddyBaseButton::Options options;
  options.label = texts.global_delete();
  options.outlined = true;
  options.showConfirmDialog = true;
  options.confirmDialogTitle = texts.buddies_delete_request_confirm_dialog_title();
  // The nick is worked into the text now, while the action below keeps its own copy for the time
  // it runs.
  options.confirmDialogBody = texts.buddies_delete_request_confirm_dialog_body(nick);
  // Rejecting a request is logged as withdrawing one.
  options.action = [id, nick](QWidget*) -> QCoro::Task<> {
    AnalyticsManager().logBuddyCancelRequest();
    co_await getIt<BuddiesDeleteRequestUseCase>()->launch(id, nick);
  };
  return options;
}

}  // namespace

DeleteBuddyRequestButton::DeleteBuddyRequestButton(qint64 id, const QString& nick,
                                                   const AppLocalizations& texts, QWidget* parent)
    : BuddyBaseButton(deleteBuddyRequestOptions(id, nick, texts), parent) {}

#include "moc_delete_buddy_request_button.cpp"
