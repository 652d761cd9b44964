/*
 * Decides whether a sent text warrants an offer to turn notifications on, and carries the offer
 * through. offer starts offerAndWait detached; that coroutine leaves at the first condition not
 * met, in the order mention, cadence, permission needed, permission status, so the waits on the
 * permission handler come after the local checks. It then records the offer, shows the dialog and,
 * on a yes, requests the permission. The widget passed in may be destroyed during a wait, so a
 * QPointer to it is tested before it is used again.
 */
#include "quitter/usecase/community/ui/mention_notification_prompt.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/notifications/notification_permission_prompt_tracker.h"
#include "quitter/usecase/community/api/mentions_detector.h"
#include "quitter/usecase/community/mention_notification_prompt_cadence_store.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/message_avatar_circle.h"

namespace {

// Provisional counts as granted, both when deciding whether to ask and when tracking the outcome.
bool isGrantedStatus(AuthorizationStatus status) {
  return status == AuthorizationStatus::authorized || status == AuthorizationStatus::provisional;
}

AlertDialog* mentionPromptDialog(const AppLocalizations& texts, const QString& nick) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addWidget(new MessageAvatarCircle(nick, 64), 0, Qt::AlignHCenter);
  QLabel* title = AlertDialog::contentText(texts.chat_mention_notification_prompt_title("@" + nick));
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  // One above the other: the long answer keeps its words.
  auto* yes = new PrimaryButton(texts.chat_mention_notification_prompt_yes(), {});
  yes->setObjectName("mention_prompt_yes");
  yes->setTextStyle(AppTextStyle{.size = 14});
  // popDone closes with a done result and the other button's pop does not; showDialog tells yes
  // from no by that alone.
  yes->setOnPressed([yes] { AppNavigator(yes).popDone(); });
  column->addWidget(yes);
  auto* no = new AppTextButton(texts.chat_mention_notification_prompt_no(), {}, 8);
  no->setObjectName("mention_prompt_no");
  no->setOnPressed([no] { AppNavigator(no).pop(); });
  column->addWidget(no, 0, Qt::AlignHCenter);
  auto* dialog = new AlertDialog(std::nullopt, content, {});
  dialog->setObjectName("mention_notification_prompt");
  return dialog;
}

}  // namespace

QCoro::Task<bool> MentionNotificationPrompt::showDialog(QWidget* context, QString nick) {
  auto* page = new ModalRoutePage(mentionPromptDialog(appTexts(context), nick),
                                  ModalRoutePage::Placement::centre, true);
  const std::optional<NavigationResult> closed = co_await ModalRoutePage::show(context, page);
  // False for a no, and also when the route closes with no result at all.
  co_return closed && closed->isDone();
}

void MentionNotificationPrompt::offer(QWidget* context, const QString& sentText) {
  runDetached(offerAndWait(context, sentText), "The mention notification prompt failed");
}

// The text is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<> MentionNotificationPrompt::offerAndWait(QWidget* context, QString sentText) {
  QPointer<QWidget> where(context);
  const std::optional<QString> ownNick = chatSignedInNick();
  std::optional<QString> mentioned;
  // The own nick is passed in lower case; signed out, the detector gets none.
  const MentionsDetector detector(ownNick ? std::optional<QString>(ownNick->toLower()) : std::nullopt);
  for (const ChatTextElement& element : detector.detect(sentText)) {
    if (const auto* mention = std::get_if<Mention>(&element)) {
      // The first mention found decides, without its leading sign: "@moss" becomes "moss", and the
      // dialog's title puts the "@" back.
      mentioned = mention->text.mid(1);
      break;
    }
  }
  if (!mentioned) co_return;
  const std::shared_ptr<MentionNotificationPromptCadenceStore> cadence =
      getIt<MentionNotificationPromptCadenceStore>();
  if (!cadence->shouldShow(chatNow())) co_return;
  const std::shared_ptr<NotificationPermissionHandler> permission =
      getIt<NotificationPermissionHandler>();
  const bool needed = co_await permission->needsNotificationPermission();
  if (!needed) co_return;
  const AuthorizationStatus status = co_await permission->getNotificationPermissionStatus();
  if (isGrantedStatus(status)) co_return;
  if (!where) co_return;

  const QDateTime now = chatNow();
  // Recorded before the dialog opens, so the cadence counts this offer whatever the answer is, and
  // even if the widget is gone by then.
  co_await cadence->recordDismiss(now);
  const NotificationPermissionPromptTracker tracker;
  tracker.trackMentionDialogShown();
  // Recording was another wait, so the widget is tested again before it becomes the dialog's
  // context.
  if (!where) co_return;
  const bool yes = co_await showDialog(where, *mentioned);
  if (!yes) {
    tracker.trackMentionDialogDismissed();
    co_return;
  }
  tracker.trackMentionDialogYesTapped();
  const NotificationSettings settings = co_await permission->requestNotificationsPermission();
  if (isGrantedStatus(settings.authorizationStatus)) tracker.trackMentionDialogGranted();
}
