/*
 * Fetches what the back end knows about one member and turns it into typed records. The three
 * requests take the same path: build the parameters, await the GET, pass the raw reply to
 * AdminApiResponseChecker, then parse it. The clones reply has its own reader, because a reply
 * that is no list still carries meaning there.
 */
#include "quitter/usecase/moderation/user/admin_user_requests.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "common/infrastructure/http/admin_api_response_checker.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/moderation/moderation_json.h"

AdminUserRequests::AdminUserRequests(std::shared_ptr<VelmoraApiClient> client,
                                     std::function<QString()> locale)
    : m_client(std::move(client)), m_locale(std::move(locale)) {}

QCoro::Task<QList<AdminPanelMessage>> AdminUserRequests::lastMessages(QString nick) {
  // The locale is read here, before the coroutine first suspends, so nothing after the await needs
  // this object.
  RequestParameters parameters{{"nickToBan", nick}, {"locale", m_locale()}};
  // The local copy keeps the client alive while the request is pending, even if this object is
  // destroyed meanwhile.
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  const QString reply = co_await client->doGet("admin/messages", parameters);
  AdminApiResponseChecker(reply).isOk();
  QList<AdminPanelMessage> messages;
  for (const QJsonValue& message : ModerationJson::parseArray(reply)) {
    messages << AdminPanelMessage::fromJson(ModerationJson::requiredObject(message, "messages"));
  }
  co_return messages;
}

QCoro::Task<QList<AdminPanelUser>> AdminUserRequests::suspiciousUsers(QString nick) {
  RequestParameters parameters{{"nickToBan", nick}};
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  const QString reply = co_await client->doGet("users/suspicius", parameters);
  AdminApiResponseChecker(reply).isOk();
  co_return readSuspiciousUsers(reply);
}

QList<AdminPanelUser> AdminUserRequests::readSuspiciousUsers(const QString& reply) {
  const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
  if (document.isArray()) {
    QList<AdminPanelUser> users;
    bool allObjects = true;
    for (const QJsonValue& user : document.array()) {
      // One entry that is no object spoils the whole list: [{"nick": "bo"}, 1] is not returned as
      // one account but falls through to the checks below. An empty array passes and gives an
      // empty list.
      allObjects = allObjects && user.isObject();
      if (user.isObject()) users << AdminPanelUser::fromJson(user.toObject());
    }
    if (allObjects) return users;
  }
  if (reply.contains(QLatin1String("HTTP Status 404"))) return {};
  throw UnknownUserException();
}

QCoro::Task<ModerationHistoryPage> AdminUserRequests::moderationHistory(QString nick, int offset) {
  // The offset is sent as given; a caller continues with the nextOffset of the page before.
  RequestParameters parameters{
      {"targetNick", nick}, {"offset", QString::number(offset)}, {"locale", m_locale()}};
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  const QString reply = co_await client->doGet("admin/moderationHistory", parameters);
  AdminApiResponseChecker(reply).isOk();
  co_return ModerationHistoryPage::fromJson(ModerationJson::parseObject(reply));
}
