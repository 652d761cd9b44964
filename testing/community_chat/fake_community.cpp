#include "testing/community_chat/fake_community.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

FakeBackend::Reply communityResultCode(int code) {
  return FakeBackend::Reply{200, QByteArray::number(code), {}};
}

FakeBackend::Reply communityJsonReply(const QJsonDocument& json) {
  return FakeBackend::Reply{
      200, json.toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}};
}

QJsonObject messageJson(const FakeCommunity::Message& message) {
  QJsonObject json{{"i", message.id},        {"n", message.nick},
                   {"m", message.text},      {"l", message.room},
                   {"d", message.dateMs},    {"a", message.avatar ? QJsonValue(*message.avatar)
                                                                  : QJsonValue(QJsonValue::Null)}};
  if (message.localId) json.insert("t", *message.localId);
  return json;
}

// Newest first, as the back end sends lists.
FakeBackend::Reply messagesReply(const QList<FakeCommunity::Message>& oldestFirst) {
  QJsonArray array;
  for (auto it = oldestFirst.crbegin(); it != oldestFirst.crend(); ++it) array << messageJson(*it);
  return communityJsonReply(QJsonDocument(array));
}

std::optional<qint64> idParameter(const FakeBackend::Request& request, const QString& key) {
  const std::optional<QString> text = request.queryValue(key) ? request.queryValue(key)
                                                              : request.formValue(key);
  if (!text) return std::nullopt;
  bool ok = false;
  const qint64 id = text->toLongLong(&ok);
  return ok ? std::optional<qint64>(id) : std::nullopt;
}

}  // namespace

FakeCommunity::FakeCommunity(FakeBackend& backend, FakeAccounts& accounts)
    : m_backend(backend), m_accounts(accounts) {
  addRoutes();
}

const FakeCommunity::Message& FakeCommunity::addMessage(const QString& room, const QString& nick,
                                                        const QString& text,
                                                        std::optional<QString> localId) {
  Message message;
  message.id = m_nextId++;
  message.nick = nick;
  message.text = text;
  message.room = room;
  message.dateMs = QDateTime::currentMSecsSinceEpoch();
  message.localId = std::move(localId);
  if (const FakeAccounts::Account* author = accountByNick(nick)) message.avatar = author->avatar;
  m_messages << message;
  return m_messages.last();
}

const FakeAccounts::Account* FakeCommunity::accountByNick(const QString& nick) const {
  for (const FakeAccounts::Account& account : m_accounts.accounts()) {
    if (account.nick && account.nick->compare(nick, Qt::CaseInsensitive) == 0) return &account;
  }
  return nullptr;
}

std::optional<QJsonObject> FakeCommunity::publicProfile(const QString& nick) const {
  const FakeAccounts::Account* account = accountByNick(nick);
  QString spelled = account ? *account->nick : QString();
  if (!account) {
    // A writer known only from the chat (added by a test) has a profile too.
    for (const Message& message : m_messages) {
      if (message.nick.compare(nick, Qt::CaseInsensitive) == 0) spelled = message.nick;
    }
    if (spelled.isEmpty()) return std::nullopt;
  }
  const PublicDetails extra = details.value(spelled.toLower());
  QJsonObject json{{"nick", spelled},
                   {"avatarS3", account && account->avatar ? QJsonValue(*account->avatar)
                                                           : QJsonValue(QJsonValue::Null)},
                   {"location", extra.location},
                   {"bio", extra.bio},
                   {"pro", extra.pro}};
  for (auto it = extra.quitData.constBegin(); it != extra.quitData.constEnd(); ++it) {
    json.insert(it.key(), it.value());
  }
  return json;
}

QList<FakeCommunity::Message> FakeCommunity::page(const QString& room,
                                                  std::optional<qint64> before,
                                                  std::optional<qint64> after) const {
  QList<Message> inRoom;
  for (const Message& message : m_messages) {
    if (message.room != room) continue;
    if (before && message.id >= *before) continue;
    if (after && message.id <= *after) continue;
    inRoom << message;
  }
  // The newest page of what is left: older pages continue below it.
  return inRoom.mid(std::max<qsizetype>(0, inRoom.size() - pageSize));
}

FakeCommunity::Reply FakeCommunity::post(const Request& request, FakeBackend::Session& session) {
  const FakeAccounts::Account* author = m_accounts.accountOf(session);
  if (!author) return communityResultCode(-12);
  if (!author->nick || author->nick->isEmpty()) return communityResultCode(-44);
  if (bannedNicks.contains(author->nick->toLower())) return communityResultCode(-40);
  const QString text = request.formValue("msg").value_or(QString());
  const QString room = request.formValue("locale").value_or(QString());
  if (text.trimmed().isEmpty() || room.isEmpty()) return communityResultCode(-5);
  const std::optional<qint64> after = idParameter(request, "after");
  addMessage(room, *author->nick, text, request.formValue("lid"));
  return messagesReply(page(room, std::nullopt, after));
}

FakeCommunity::Reply FakeCommunity::chooseNick(const Request& request,
                                               FakeBackend::Session& session) {
  FakeAccounts::Account* account = m_accounts.account(session.userId);
  if (!account) return communityResultCode(-12);
  const QString nick = request.formValue("nick").value_or(QString());
  if (nick.isEmpty()) return communityResultCode(-5);
  if (m_nickChosen.contains(account->id)) return communityResultCode(-43);
  const FakeAccounts::Account* owner = accountByNick(nick);
  if (owner && owner->id != account->id) return communityResultCode(-27);
  account->nick = nick;
  m_nickChosen.insert(account->id);
  return communityJsonReply(QJsonDocument(FakeAccounts::profileJson(*account)));
}

void FakeCommunity::addRoutes() {
  using Access = FakeBackend::Access;
  m_backend.addRoute("messages/listV3", "GET", Access::anyone, [this](const Request& r, auto) {
    return messagesReply(page(r.queryValue("locale").value_or(QString()), idParameter(r, "before"),
                              idParameter(r, "after")));
  });
  m_backend.addRoute("messages/sendV2", "POST", Access::signedIn,
                     [this](const Request& r, FakeBackend::Session* s) { return post(r, *s); });
  m_backend.addRoute("messages/last", "GET", Access::anyone, [this](const Request& r, auto) {
    const QList<Message> newest = page(r.queryValue("locale").value_or(QString()), {}, {});
    if (newest.isEmpty()) return communityJsonReply(QJsonDocument(QJsonObject()));
    return communityJsonReply(
        QJsonDocument(QJsonObject{{"nick", newest.last().nick}, {"text", newest.last().text}}));
  });
  m_backend.addRoute("bios", "GET", Access::anyone, [this](const Request& r, auto) {
    QJsonArray profiles;
    QSet<QString> seen;
    const QList<Message> newest = page(r.queryValue("locale").value_or(QString()), {}, {});
    for (auto it = newest.crbegin(); it != newest.crend(); ++it) {
      if (seen.contains(it->nick.toLower())) continue;
      seen.insert(it->nick.toLower());
      if (const auto profile = publicProfile(it->nick)) profiles << *profile;
    }
    return communityJsonReply(QJsonDocument(profiles));
  });
  m_backend.addRoute("users/loadPublicProfileV3", "GET", Access::anyone,
                     [this](const Request& r, auto) {
                       const auto profile = publicProfile(r.queryValue("targetNick").value_or(""));
                       if (!profile) return Reply{404, {}, {}};
                       return communityJsonReply(QJsonDocument(*profile));
                     });
  m_backend.addRoute("mention/list", "GET", Access::signedIn,
                     [this](const Request& r, FakeBackend::Session* session) {
                       const FakeAccounts::Account* account = m_accounts.accountOf(*session);
                       const std::optional<qint64> after = idParameter(r, "after");
                       QList<Message> mentions;
                       if (account && account->nick) {
                         for (const Message& message : m_messages) {
                           if (after && message.id <= *after) continue;
                           if (message.text.contains("@" + *account->nick, Qt::CaseInsensitive)) {
                             mentions << message;
                           }
                         }
                       }
                       return messagesReply(mentions.mid(
                           std::max<qsizetype>(0, mentions.size() - pageSize)));
                     });
  m_backend.addRoute("users/canChangeNick", "GET", Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       const bool can = !m_nickChosen.contains(session->userId);
                       return communityJsonReply(QJsonDocument(QJsonObject{{"canChangeNick", can}}));
                     });
  m_backend.addRoute(
      "users/chooseNick", "POST", Access::signedIn,
      [this](const Request& r, FakeBackend::Session* session) { return chooseNick(r, *session); });
}
