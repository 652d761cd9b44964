#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "testing/community_chat/fake_community.h"
#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"

// The back end's profiles, pictures and buddies on a FakeBackend: the signed-in account saves its
// location, bio and visibility ("users/savePublicProfile", read back by "users/loadPrivateProfile"
// and the public profile), uploads and deletes its picture (served by "users/picture"), and
// invites, accepts, rejects and removes buddies. A public profile asked for with a session
// carries the invitation between the two accounts.
class FakeProfiles {
 public:
  struct Invitation {
    enum class State { pending, accepted, rejected };
    qint64 id = 0;
    qint64 senderId = 0;
    qint64 receiverId = 0;
    State state = State::pending;
  };

  FakeProfiles(FakeBackend& backend, FakeAccounts& accounts, FakeCommunity& community);

  // Stored pictures by file name.
  QHash<QString, QByteArray> pictures;
  // "private", "public" or "buddies" by account id; "public" when not saved.
  QHash<qint64, QString> visibility;
  const QList<Invitation>& invitations() const { return m_invitations; }
  // An invitation as if `sender` had sent it.
  const Invitation& addInvitation(qint64 senderId, qint64 receiverId,
                                  Invitation::State state = Invitation::State::pending);

 private:
  using Reply = FakeBackend::Reply;
  using Request = FakeBackend::Request;

  void addProfileRoutes();
  void addPictureRoutes();
  void addBuddyRoutes();
  FakeAccounts::Account* accountByNick(const QString& nick);
  FakeAccounts::Account* caller(const Request& request);
  // The invitation between two accounts that still counts, if any.
  Invitation* between(qint64 one, qint64 other);
  // The "buddies/invitations" element for `viewer`; none when the viewer no longer sees it.
  std::optional<QJsonObject> invitationJson(const Invitation& invitation, qint64 viewerId);
  std::optional<QString> statusFor(const Invitation& invitation, qint64 viewerId) const;
  Reply invite(const Request& request, FakeBackend::Session& session);
  Reply accept(const Request& request, FakeBackend::Session& session);
  Reply reject(const Request& request, FakeBackend::Session& session);

  FakeBackend& m_backend;
  FakeAccounts& m_accounts;
  FakeCommunity& m_community;
  QList<Invitation> m_invitations;
  qint64 m_nextInvitationId = 1;
  int m_nextPicture = 1;
};
