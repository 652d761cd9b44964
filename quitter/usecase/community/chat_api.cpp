/*
 * Sends the chat's requests and turns the replies into messages. The list fetches share fetchList,
 * which downloads the text and has it decoded in a worker; posting uses the same decoder but
 * treats failures differently, because by then the message has already been accepted. The room is
 * echoed in each list response, so the caller can tell which room a late reply belongs to.
 */
#include "quitter/usecase/community/chat_api.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/community/background_result.h"
#include "quitter/usecase/credentials/api/json_member_reader.h"

namespace {

constexpr const char* kChatApiVersion = "5";
// "messages/last" holds one message, nick and text, with room to spare.
constexpr qint64 kLastMessageReplyLimit = 16 * ApiChatMessage::kMaxJsonBytes;

// Carries a decoding failure out of the worker as a value, which keeps it apart from a reply that
// holds no messages.
struct DecodedChatMessages {
  QList<ApiChatMessage> messages;
  bool failed = false;
};

QFuture<DecodedChatMessages> decodeChatMessages(QString reply) {
  // The reply is moved into the lambda, so the worker owns its text and does not depend on the
  // awaiting coroutine.
  return QtConcurrent::run([reply = std::move(reply)] {
    DecodedChatMessages decoded;
    try {
      decoded.messages = ApiChatMessage::listFromJsonText(reply);
    } catch (const std::exception&) {
      decoded.failed = true;
    }
    return decoded;
  });
}

void setId(RequestParameters& parameters, const QString& key, std::optional<qint64> id) {
  // Without an id the key is left out altogether; neither an empty value nor 0 is sent.
  if (id) parameters.set(key, QString::number(*id));
}

}  // namespace

ChatApi::ChatApi(std::shared_ptr<VelmoraApiClient> client) : m_client(std::move(client)) {}

QCoro::Task<QList<ApiChatMessage>> ChatApi::fetchList(RequestParameters parameters) const {
  QString reply;
  try {
    reply = co_await m_client->doGet("messages/listV3", parameters, false,
                                    ApiChatMessage::kMaxPageJsonBytes);
  } catch (const std::exception&) {
    // Error statuses and oversized replies end here as well as lost connections, so callers of the
    // list requests have one failure type to handle.
    throw OfflineException();
  }
  const DecodedChatMessages decoded =
      co_await backgroundResult(decodeChatMessages(std::move(reply)));
  // Decoding failed in the worker; it is reported here like a failed download, so that a broken
  // page is not taken for an empty one.
  if (decoded.failed) throw OfflineException();
  co_return QList<ApiChatMessage>(decoded.messages);
}

QCoro::Task<ChatApiResponse> ChatApi::fetchPreviousMessages(Language room,
                                                            std::optional<qint64> before) const {
  RequestParameters parameters{{"locale", room.code}, {"v", kChatApiVersion}};
  setId(parameters, "before", before);
  QList<ApiChatMessage> messages = co_await fetchList(std::move(parameters));
  co_return ChatApiResponse{std::move(messages), room, std::nullopt};
}

QCoro::Task<ChatApiResponse> ChatApi::fetchNewMessages(Language room, QString token,
                                                       std::optional<qint64> after) const {
  RequestParameters parameters{{"locale", room.code}, {"v", kChatApiVersion}};
  setId(parameters, "after", after);
  QList<ApiChatMessage> messages = co_await fetchList(std::move(parameters));
  // The token is not among the parameters sent: it comes back as the caller gave it, to match this
  // reply to its poll.
  co_return ChatApiResponse{std::move(messages), room, token};
}

QCoro::Task<ChatApiResponse> ChatApi::postMessage(QString localId, QString text, Language room,
                                                  QString deviceId,
                                                  std::optional<qint64> after) const {
  RequestParameters parameters{{"lid", localId}, {"msg", text},      {"locale", room.code},
                               {"soma", deviceId}, {"v", kChatApiVersion}};
  // The reply to a post is a list like that of a poll, so `after` goes along here too.
  setId(parameters, "after", after);
  QString reply;
  bool offline = false;
  try {
    reply = co_await m_client->doPost("messages/sendV2", parameters, true,
                                     ApiChatMessage::kMaxPageJsonBytes);
  } catch (const ApiException&) {
    // This handler has to stand before the general one, which would turn the back end's typed
    // failures into OfflineException and hide the reason from the caller.
    throw;
  } catch (const std::exception&) {
    offline = true;
  }
  if (offline) throw OfflineException();
  // Unlike in fetchList, `failed` is not looked at: an exception here would report a posted
  // message as unsent and invite a second post. The list stays empty when decoding threw.
  const DecodedChatMessages decoded =
      co_await backgroundResult(decodeChatMessages(std::move(reply)));
  // The message is posted: a reply that cannot be read only loses the echo the poll brings.
  co_return ChatApiResponse{decoded.messages, room, std::nullopt};
}

QCoro::Task<LastChatMessage> ChatApi::fetchLastMessage(Language room) const {
  RequestParameters parameters{{"locale", room.code}};
  try {
    const QString reply =
        co_await m_client->doGet("messages/last", parameters, false, kLastMessageReplyLimit);
    // This one small reply is parsed right here, without the worker. Parsing sits inside the try,
    // so an unreadable reply also ends as OfflineException.
    const JsonMemberReader json = JsonMemberReader::fromText(reply);
    co_return LastChatMessage{json.requiredText("nick"), json.requiredText("text")};
  } catch (const std::exception&) {
    throw OfflineException();
  }
}
