/*
 * Asks the server for the member's mentions and decodes the page on a worker thread. A failed
 * request and an unreadable reply both end as an OfflineException, so callers have a single
 * failure to handle.
 */
#include "quitter/usecase/community/mentions_api.h"

#include <QtConcurrent/QtConcurrentRun>

#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/community/background_result.h"

namespace {

// Carries the outcome out of the worker as a flag; the cause is dropped, since `fetchMentions`
// answers every decoding error alike.
struct DecodedMentions {
  QList<ApiChatMessage> mentions;
  bool failed = false;
};

}  // namespace

MentionsApi::MentionsApi(std::shared_ptr<VelmoraApiClient> client) : m_client(std::move(client)) {}

QCoro::Task<QList<ApiChatMessage>> MentionsApi::fetchMentions(std::optional<qint64> after) const {
  RequestParameters parameters{{"version", "2"}};
  // Without a cursor the parameter is left out altogether, which asks for mentions without a lower
  // limit.
  if (after) parameters.set("after", QString::number(*after));
  QString reply;
  try {
    reply = co_await m_client->doGet("mention/list", parameters, true,
                                    ApiChatMessage::kMaxPageJsonBytes);
  } catch (const std::exception&) {
    throw OfflineException();
  }
  // Made outside the await: g++ 12 would release a lambda built in its operand twice.
  QFuture<DecodedMentions> decoding = QtConcurrent::run([reply = std::move(reply)] {
    DecodedMentions result;
    try {
      result.mentions = ApiChatMessage::listFromJsonText(reply);
    } catch (const std::exception&) {
      result.failed = true;
    }
    return result;
  });
  const DecodedMentions decoded = co_await backgroundResult(std::move(decoding));
  if (decoded.failed) throw OfflineException();
  co_return QList<ApiChatMessage>(decoded.mentions);
}
