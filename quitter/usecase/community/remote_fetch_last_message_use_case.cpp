/*
 * Fetches the last message of the selected room and stores it, treating a failed fetch as nothing
 * new to store.
 */
#include "quitter/usecase/community/remote_fetch_last_message_use_case.h"

#include <optional>

#include "quitter/usecase/community/api/last_chat_message_database.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/chat_api.h"
#include "quitter/usecase/community/community_log.h"

RemoteFetchLastMessageUseCase::RemoteFetchLastMessageUseCase(
    std::shared_ptr<ChatApi> api, std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
    std::shared_ptr<LastChatMessageDatabase> lastMessage)
    : m_api(std::move(api)),
      m_selectedLanguage(std::move(selectedLanguage)),
      m_lastMessage(std::move(lastMessage)) {}

QCoro::Task<> RemoteFetchLastMessageUseCase::launch() {
  std::optional<LastChatMessage> message;
  try {
    // A std::exception from the room lookup or the request ends in this try, so the stored message
    // stays as it was.
    message = co_await m_api->fetchLastMessage(m_selectedLanguage->selectedLanguage());
  } catch (const std::exception& e) {
    qCDebug(lcCommunity) << "The last chat message was not fetched:" << e.what();
  }
  // The save sits outside the try, so its errors do reach the caller.
  if (message) co_await m_lastMessage->save(message);
}
