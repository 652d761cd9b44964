#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "common/infrastructure/http/request_parameters.h"
#include "quitter/usecase/community/api/last_chat_message.h"
#include "quitter/usecase/community/chat_api_response.h"

class VelmoraApiClient;

// The chat's requests. Lists are read without credentials and decoded in a background worker;
// every failure of a list or of "messages/last" is OfflineException.
class ChatApi {
 public:
  explicit ChatApi(std::shared_ptr<VelmoraApiClient> client);

  // The page older than `before`; the newest page without it.
  QCoro::Task<ChatApiResponse> fetchPreviousMessages(Language room,
                                                     std::optional<qint64> before) const;
  // What came after `after`.
  QCoro::Task<ChatApiResponse> fetchNewMessages(Language room, QString token,
                                                std::optional<qint64> after) const;
  // Posts as the signed-in account. The back end's typed failures (banned, no nick) pass
  // unchanged; every other failure is OfflineException.
  QCoro::Task<ChatApiResponse> postMessage(QString localId, QString text, Language room,
                                           QString deviceId, std::optional<qint64> after) const;
  QCoro::Task<LastChatMessage> fetchLastMessage(Language room) const;

 private:
  // A list request's messages; any failure is OfflineException.
  QCoro::Task<QList<ApiChatMessage>> fetchList(RequestParameters parameters) const;

  std::shared_ptr<VelmoraApiClient> m_client;
};
