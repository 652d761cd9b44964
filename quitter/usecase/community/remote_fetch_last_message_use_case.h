/*
 * Declares the use case that copies the selected room's last message from the chat API into a
 * local store.
 */
#pragma once

#include <memory>

#include "quitter/usecase/community/api/fetch_last_message_use_case.h"

class ChatApi;
class LastChatMessageDatabase;
class SelectedLanguageDatabase;

// "messages/last" of the selected room into LastChatMessageDatabase.
class RemoteFetchLastMessageUseCase : public FetchLastMessageUseCase {
 public:
  RemoteFetchLastMessageUseCase(std::shared_ptr<ChatApi> api,
                                std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
                                std::shared_ptr<LastChatMessageDatabase> lastMessage);
  // The task also finishes normally after a failed fetch, so finishing does not prove that a
  // message was saved.
  QCoro::Task<> launch() override;

 private:
  std::shared_ptr<ChatApi> m_api;
  std::shared_ptr<SelectedLanguageDatabase> m_selectedLanguage;
  std::shared_ptr<LastChatMessageDatabase> m_lastMessage;
};
