#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

#include "common/infrastructure/udid/flutter_udid_wrapper.h"
#include "quitter/usecase/community/chat_api_response.h"
#include "quitter/usecase/community/messages_being_sent.h"

class ChatApi;
class CredentialsDatabase;
class SelectedLanguageDatabase;

// Posts a chat message to the selected room as the signed-in account. The message comes back
// through the poll, which ends its entry in MessagesBeingSent.
class PostMessageUseCase {
 public:
  PostMessageUseCase(std::shared_ptr<ChatApi> api,
                     std::shared_ptr<CredentialsDatabase> credentials,
                     std::shared_ptr<SelectedLanguageDatabase> selectedLanguage,
                     std::shared_ptr<MessagesBeingSent> messagesBeingSent,
                     FlutterUdidWrapper udid = FlutterUdidWrapper());

  // Signed out: UserNotLoggedInException. No connection: MessagePostException with the entry.
  // The back end's typed failures (UserBannedException, UserHasNoNickException) pass unchanged.
  QCoro::Task<ChatApiResponse> launch(MessageBeingSent entry, std::optional<qint64> after) const;

 private:
  std::shared_ptr<ChatApi> m_api;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::shared_ptr<SelectedLanguageDatabase> m_selectedLanguage;
  std::shared_ptr<MessagesBeingSent> m_messagesBeingSent;
  FlutterUdidWrapper m_udid;
};
