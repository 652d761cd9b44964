/*
 * Sends one message in a fixed order: check the account, list the entry as being sent, read the
 * room and device id, then call the chat API. Nothing here takes the entry off the list again,
 * whether the post succeeds or fails. An offline failure becomes an exception carrying the entry.
 */
#include "quitter/usecase/community/post_message_use_case.h"

#include "common/infrastructure/http/offline_exception.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "quitter/usecase/community/chat_api.h"
#include "quitter/usecase/community/message_post_exception.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

PostMessageUseCase::PostMessageUseCase(std::shared_ptr<ChatApi> api,
                                       std::shared_ptr<CredentialsDatabase> credentials,
                                       std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
                                       std::shared_ptr<MessagesBeingSent> messagesBeingSent,
                                       FlutterUdidWrapper udid)
    : m_api(std::move(api)),
      m_credentials(std::move(credentials)),
      m_selectedLanguage(std::move(selectedLanguage)),
      m_messagesBeingSent(std::move(messagesBeingSent)),
      m_udid(std::move(udid)) {}

QCoro::Task<ChatApiResponse> PostMessageUseCase::launch(MessageBeingSent entry,
                                                        std::optional<qint64> after) const {
  // Checked before add(), so a signed-out attempt leaves no entry behind.
  if (!m_credentials->credentials()) throw UserNotLoggedInException();
  m_messagesBeingSent->add(entry);
  try {
    const Language room = m_selectedLanguage->selectedLanguage();
    const QString deviceId = co_await m_udid.udid();
    // The co_await has to stay inside the try: the request's exception is rethrown at this point.
    co_return co_await m_api->postMessage(entry.localId, entry.text, room, deviceId, after);
  } catch (const OfflineException&) {
  }
  // Only no connection gets here.
  throw MessagePostException(entry);
}
