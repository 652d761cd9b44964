#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"

// The back end's community on a FakeBackend: a real little chat. Rooms hold messages with
// growing ids and posting times; anyone reads a room ("messages/listV3" with "before"/"after",
// "messages/last", "bios", "users/loadPublicProfileV3"), a signed-in account with a nick posts
// ("messages/sendV2"; banned: -40, no nick: -44), reads its mentions ("mention/list") and chooses
// a nick once ("users/canChangeNick", "users/chooseNick"; taken: -27).
class FakeCommunity {
 public:
  struct Message {
    qint64 id = 0;
    QString nick;
    QString text;
    std::optional<QString> avatar;
    QString room;
    qint64 dateMs = 0;
    std::optional<QString> localId;
  };
  // What a member's public profile shows beyond the account.
  struct PublicDetails {
    QString location;
    QString bio;
    bool pro = false;
    // The quit fields as the back end names them ("dateLastCigarrete", "pricePacket", ...).
    QJsonObject quitData;
  };

  // The most messages a list reply holds.
  int pageSize = 50;

  FakeCommunity(FakeBackend& backend, FakeAccounts& accounts);

  // A message as if its author had posted it; its id and time come from the back end.
  const Message& addMessage(const QString& room, const QString& nick, const QString& text,
                            std::optional<QString> localId = std::nullopt);
  const QList<Message>& messages() const { return m_messages; }

  QSet<QString> bannedNicks;
  // By nick in lower case.
  QHash<QString, PublicDetails> details;

  // The public profile of a nick (any letter case); none for a nick nobody has.
  std::optional<QJsonObject> publicProfile(const QString& nick) const;

 private:
  using Reply = FakeBackend::Reply;
  using Request = FakeBackend::Request;

  void addRoutes();
  QList<Message> page(const QString& room, std::optional<qint64> before,
                      std::optional<qint64> after) const;
  const FakeAccounts::Account* accountByNick(const QString& nick) const;
  Reply post(const Request& request, FakeBackend::Session& session);
  Reply chooseNick(const Request& request, FakeBackend::Session& session);

  FakeBackend& m_backend;
  FakeAccounts& m_accounts;
  QList<Message> m_messages;
  QSet<qint64> m_nickChosen;
  qint64 m_nextId = 1;
};
