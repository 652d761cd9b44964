#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/api_chat_message.h"

class VelmoraApiClient;

// The signed-in member's mentions in every room ("mention/list"), newest first, decoded in a
// background worker. Any failure is an OfflineException.
class MentionsApi {
 public:
  explicit MentionsApi(std::shared_ptr<VelmoraApiClient> client);

  // Only those after `after` when given.
  QCoro::Task<QList<ApiChatMessage>> fetchMentions(std::optional<qint64> after) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
