/*
 * Fills in the base button's options for ending a buddy relation: the label, the texts of the
 * confirmation dialog, and an action that logs the removal before it runs the delete request.
 */
#include "quitter/usecase/buddies/ui/remove_buddy_button.h"

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/buddies/data/buddies_delete_request_use_case.h"

namespace {

BuddyBaseButton::Options removeBuddyOptions(qint64 id, const QString& nick,
                                            const AppLocalizations& texts) {
  BuddyBaseButton::Options options;
  options.label = texts.global_remove();
  options.outlined = true;
  options.showConfirmDialog = true;
  options.confirmDialogTitle = texts.buddies_remove_confirm_dialog_title();
  options.confirmDialogBody = texts.buddies_remove_confirm_dialog_body(nick);
  // Captures copies of the id and nick, as the action runs long after this function has returned.
  options.action = [id, nick](QWidget*) -> QCoro::Task<> {
    AnalyticsManager().logBuddyRemove();
    co_await getIt<BuddiesDeleteRequestUseCase>()->launch(id, nick);
  };
  return options;
}

}  // namespace

RemoveBuddyButton::RemoveBuddyButton(qint64 id, const QString& nick, const AppLocalizations& texts,
                                     QWidget* parent)
    : BuddyBaseButton(removeBuddyOptions(id, nick, texts), parent) {}

#include "moc_remove_buddy_button.cpp"
