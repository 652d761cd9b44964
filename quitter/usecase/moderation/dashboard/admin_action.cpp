/*
 * Describes the dashboard's actions as plain data and runs them through one coroutine. The factory
 * functions fill a Definition with the path, the parameters, the required values and the texts;
 * `launch` checks the values, asks the moderator, sends the request and judges the reply. A
 * missing value, an unconfirmed question or a failure ends the run early, so the completion and
 * the success dialog come only after a success. As the screen may close while a request is under
 * way, `launch` works on copies and guarded pointers.
 */
#include "quitter/usecase/moderation/dashboard/admin_action.h"

#include <QPointer>
#include <stdexcept>

#include "common/infrastructure/http/admin_api_response_checker.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "quitter/usecase/moderation/dashboard/api_response_success_dialog.h"
#include "quitter/usecase/moderation/moderation_log.h"
#include "quitter/widgets/show_toast.h"

AdminAction::Definition AdminAction::approveUser(const QString& email) {
  return {.path = "admin/approve",
          .parameters = {{"email", email}},
          .required = {{email, "Missing data: email"}},
          .confirmationTitle = "Confirm approve user?",
          .confirmationText = "Are you sure you want to approve the user with the email " + email + "?",
          .failureToast = "Error approving the user " + email};
}

AdminAction::Definition AdminAction::disableUser(const QString& nick) {
  return {.path = "admin/disableUser",
          .parameters = {{"targetNick", nick}},
          .required = {{nick, "Missing data: nick"}},
          .confirmationTitle = "Confirm disable user?",
          .confirmationText = "Are you sure you want to disable the user " + nick + "?",
          .failureToast = "Error disabling the user " + nick};
}

AdminAction::Definition AdminAction::deletePushNotificationsTokens(const QString& nick) {
  // The reply is a text for the moderator, shown unchanged. `textReply` turns a blank one into a
  // failure, so the dialog never comes up with an empty message.
  return {.path = "admin/resetfcm",
          .parameters = {{"targetNick", nick}},
          .required = {{nick, "Missing data: nick"}},
          .confirmationTitle = "Confirm delete all push tokens?",
          .confirmationText =
              "Are you sure you want to delete all the push tokens for the user " + nick + "?",
          .failureToast = "Error deleting the push tokens",
          .textReply = true,
          .successMessage = [](const QString& reply) { return reply; }};
}

AdminAction::Definition AdminAction::forgetThirdPartyLogins(const QString& nick) {
  return {.path = "admin/forgetThirdPartyLogins",
          .parameters = {{"targetNick", nick}},
          .required = {{nick, "Missing data: nick"}},
          .confirmationTitle = "Confirm forget third party logins?",
          .confirmationText =
              "Are you sure you want to forget the third party logins for the user " + nick + "?",
          .failureToast = "Error forgetting the third party logins for the user " + nick};
}

AdminAction::Definition AdminAction::generateNewPassword(const QString& nick) {
  // The reply is the password itself: 123456 is shown as "New password: 123456". This message is
  // its way to the moderator, so neither the reply nor this text may be put into a log line.
  return {.path = "admin/autogenerateNewPassword",
          .parameters = {{"targetNick", nick}},
          .required = {{nick, "Missing data: nick"}},
          .confirmationTitle = "Confirm generate new password?",
          .confirmationText =
              "Are you sure you want to generate a new password for the user " + nick + "?",
          .failureToast = "Error generating the new password",
          .textReply = true,
          .successMessage = [](const QString& reply) { return "New password: " + reply; }};
}

AdminAction::Definition AdminAction::clearCache() {
  // With no `required` entries, `launch` goes straight to the question.
  return {.path = "admin/cache",
          .confirmationTitle = "Confirm clear cache",
          .confirmationText = "Are you sure you want to clear the cache?",
          .failureToast = "Error cleaning the cache"};
}

AdminAction::Definition AdminAction::sendMentionPush(const QString& author, const QString& target) {
  // The order of `required` decides which toast appears: with both nicks empty, only the missing
  // author is told.
  return {.path = "admin/pushFcm",
          .parameters = {{"authorNick", author}, {"targetNick", target}},
          .required = {{author, "Missing data: author"}, {target, "Missing data: target"}},
          .confirmationTitle = "Confirm send a mention push?",
          .confirmationText =
              "Are you sure you want to send a mention push from " + author + " to " + target + "?",
          .failureToast = "Error sending push notification"};
}

AdminAction::Definition AdminAction::sendDebugPush() {
  return {.path = "admin/sendDebugPush",
          .confirmationTitle = "Confirm send a debug push?",
          .confirmationText = "Are you sure you want to send a debug push to yourself?",
          .failureToast = "Error sending debug push notification"};
}

AdminAction::AdminAction(std::shared_ptr<VelmoraApiClient> client, Definition definition)
    : m_client(std::move(client)), m_definition(std::move(definition)) {}

QCoro::Task<> AdminAction::launch(QWidget* context, std::function<void()> onDone) const {
  // These copies live in the coroutine's frame, so the texts and the client last through the waits
  // even if this AdminAction is gone by then.
  const Definition definition = m_definition;
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  // Guarded apart because the window can outlive the screen: the success dialog needs the screen,
  // the failure toast just the window. The window has to be looked up now, while `context` is
  // surely there.
  QPointer<QWidget> screen(context);
  // Toasts need no screen: a failure is told after the dashboard closed too.
  QPointer<QWidget> window(context ? context->window() : nullptr);
  // The first empty value ends the run before anything is asked or sent. A text of spaces is not
  // empty and passes this check.
  for (const auto& [value, missing] : definition.required) {
    if (value.isEmpty()) {
      co_await showToast(context, missing);
      co_return;
    }
  }
  bool confirmed = false;
  // The callback writes to a local of this frame, which is still there because the dialog is
  // awaited below. Unless the callback has run, nothing is sent.
  YesNoDialog question(context, definition.confirmationTitle, definition.confirmationText,
                       [&confirmed] { confirmed = true; });
  co_await question.show();
  if (!confirmed) co_return;
  // Stays empty when something below throws. The toast is shown after the handler and not in it,
  // because `co_await` is not allowed inside a catch block.
  std::optional<QString> reply;
  try {
    RequestParameters parameters = definition.parameters;
    const QString text = co_await client->doGet(definition.path, parameters);
    if (definition.textReply) {
      // Thrown so that a blank text takes the same way as a failed request: a log line, then the
      // failure toast.
      if (text.trimmed().isEmpty()) throw std::runtime_error("an empty reply");
    } else {
      AdminApiResponseChecker(text).isOk();
    }
    reply = text;
  } catch (const std::exception& e) {
    // The failure's kind only: a reply may hold a secret.
    qCWarning(lcModeration) << "A dashboard action failed:" << definition.path << e.what();
  }
  if (!reply) {
    if (window) co_await showToast(window, definition.failureToast);
    co_return;
  }
  // Runs even when the screen is already gone, so a completion must guard whatever it touches
  // there.
  if (onDone) onDone();
  if (!screen) co_return;
  const ApiResponseSuccessDialog dialog(screen);
  if (definition.successMessage) {
    co_await dialog.show(definition.successMessage(*reply));
  } else {
    co_await dialog.show();
  }
}
