#include "testing/profiles/fake_profiles.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

FakeBackend::Reply profilesResultCode(int code) {
  return FakeBackend::Reply{200, QByteArray::number(code), {}};
}

FakeBackend::Reply profilesJsonReply(const QJsonDocument& json) {
  return FakeBackend::Reply{
      200, json.toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}};
}

QJsonValue profilesOptionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

std::optional<qint64> profilesIdField(const FakeBackend::Request& request) {
  bool ok = false;
  const qint64 id = request.formValue("id").value_or(QString()).toLongLong(&ok);
  return ok ? std::optional<qint64>(id) : std::nullopt;
}

const QStringList kProfilesQuitKeys{"dateLastCigarrete", "cigarretesDay", "cigarretesPacket",
                                    "pricePacket", "currency"};

}  // namespace

FakeProfiles::FakeProfiles(FakeBackend& backend, FakeAccounts& accounts, FakeCommunity& community)
    : m_backend(backend), m_accounts(accounts), m_community(community) {
  addProfileRoutes();
  addPictureRoutes();
  addBuddyRoutes();
}

const FakeProfiles::Invitation& FakeProfiles::addInvitation(qint64 senderId, qint64 receiverId,
                                                            Invitation::State state) {
  m_invitations << Invitation{m_nextInvitationId++, senderId, receiverId, state};
  return m_invitations.last();
}

FakeAccounts::Account* FakeProfiles::accountByNick(const QString& nick) {
  for (FakeAccounts::Account& account : m_accounts.accounts()) {
    if (account.nick && account.nick->compare(nick, Qt::CaseInsensitive) == 0) return &account;
  }
  return nullptr;
}

FakeAccounts::Account* FakeProfiles::caller(const Request& request) {
  const QByteArray authorization = request.header("Authorization").value_or(QByteArray());
  if (!authorization.startsWith("Bearer ")) return nullptr;
  FakeBackend::Session* session =
      m_backend.sessionByAccessToken(QString::fromUtf8(authorization.mid(7)));
  return session ? m_accounts.accountOf(*session) : nullptr;
}

FakeProfiles::Invitation* FakeProfiles::between(qint64 one, qint64 other) {
  for (auto it = m_invitations.rbegin(); it != m_invitations.rend(); ++it) {
    const bool pair = (it->senderId == one && it->receiverId == other) ||
                      (it->senderId == other && it->receiverId == one);
    if (pair && it->state != Invitation::State::rejected) return &*it;
  }
  return nullptr;
}

std::optional<QString> FakeProfiles::statusFor(const Invitation& invitation,
                                               qint64 viewerId) const {
  switch (invitation.state) {
    case Invitation::State::accepted:
      return QStringLiteral("Accepted");
    case Invitation::State::pending:
      return invitation.senderId == viewerId ? QStringLiteral("AwaitingPeerAnswer")
                                             : QStringLiteral("AwaitingYourAnswer");
    case Invitation::State::rejected:
      // Only the one who rejected it still sees it.
      if (invitation.receiverId == viewerId) return QStringLiteral("RejectedByYou");
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<QJsonObject> FakeProfiles::invitationJson(const Invitation& invitation,
                                                        qint64 viewerId) {
  const std::optional<QString> status = statusFor(invitation, viewerId);
  const qint64 otherId = invitation.senderId == viewerId ? invitation.receiverId : invitation.senderId;
  const FakeAccounts::Account* other = m_accounts.account(otherId);
  if (!status || !other || !other->nick) return std::nullopt;
  const FakeCommunity::PublicDetails details = m_community.details.value(other->nick->toLower());
  QJsonObject json{{"id", invitation.id},
                   {"otherNick", *other->nick},
                   {"otherAvatar", profilesOptionalText(other->avatar)},
                   {"otherBio", details.bio},
                   {"otherLocation", details.location},
                   {"otherIsPro", details.pro},
                   {"status", *status}};
  if (!details.quitData.isEmpty()) json.insert("quitter", details.quitData);
  return json;
}

void FakeProfiles::addProfileRoutes() {
  // The community's public profile, with the invitation between the caller and its owner.
  m_backend.addRoute("users/loadPublicProfileV3", "GET", FakeBackend::Access::anyone,
                     [this](const Request& request, FakeBackend::Session*) {
                       const QString nick = request.queryValue("targetNick").value_or(QString());
                       std::optional<QJsonObject> profile = m_community.publicProfile(nick);
                       if (!profile) return Reply{404, {}, {}};
                       const FakeAccounts::Account* viewer = caller(request);
                       const FakeAccounts::Account* owner = accountByNick(nick);
                       const QString shown = owner ? visibility.value(owner->id, "public") : "public";
                       const bool own = viewer && owner && viewer->id == owner->id;
                       const bool buddies = viewer && owner && between(viewer->id, owner->id) &&
                                            between(viewer->id, owner->id)->state ==
                                                Invitation::State::accepted;
                       if (!own && (shown == "private" || (shown == "buddies" && !buddies))) {
                         for (const QString& key : kProfilesQuitKeys) profile->remove(key);
                       }
                       if (viewer && owner && !own) {
                         if (const Invitation* invitation = between(viewer->id, owner->id)) {
                           profile->insert("invitationId", invitation->id);
                           profile->insert("invitationStatus", *statusFor(*invitation, viewer->id));
                         }
                       }
                       return profilesJsonReply(QJsonDocument(*profile));
                     });
  m_backend.addRoute("users/loadPrivateProfile", "GET", FakeBackend::Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       const FakeAccounts::Account* owner = m_accounts.accountOf(*session);
                       if (!owner) return profilesResultCode(-12);
                       QJsonObject json = FakeAccounts::profileJson(*owner);
                       if (owner->nick) {
                         const FakeCommunity::PublicDetails details =
                             m_community.details.value(owner->nick->toLower());
                         json.insert("location", details.location);
                         json.insert("bio", details.bio);
                       }
                       json.insert("visibility", visibility.value(owner->id, "public"));
                       return profilesJsonReply(QJsonDocument(json));
                     });
  m_backend.addRoute("users/savePublicProfile", "POST", FakeBackend::Access::signedIn,
                     [this](const Request& request, FakeBackend::Session* session) {
                       const FakeAccounts::Account* owner = m_accounts.accountOf(*session);
                       if (!owner) return profilesResultCode(-12);
                       const QString shown = request.formValue("visibility").value_or(QString());
                       if (!QStringList{"private", "public", "buddies"}.contains(shown)) {
                         return profilesResultCode(-5);
                       }
                       visibility.insert(owner->id, shown);
                       if (owner->nick) {
                         FakeCommunity::PublicDetails& details =
                             m_community.details[owner->nick->toLower()];
                         details.location = request.formValue("location").value_or(QString());
                         details.bio = request.formValue("bio").value_or(QString());
                       }
                       return profilesResultCode(0);
                     });
}

void FakeProfiles::addPictureRoutes() {
  m_backend.addRoute("users/uploadImage", "POST", FakeBackend::Access::signedIn,
                     [this](const Request& request, FakeBackend::Session* session) {
                       FakeAccounts::Account* owner = m_accounts.accountOf(*session);
                       if (!owner) return profilesResultCode(-12);
                       for (const FakeBackend::Part& part : request.parts) {
                         if (part.name != "file") continue;
                         m_backend.uploadedImages << part.data;
                         const QString name =
                             QStringLiteral("avatar-%1-%2.jpg").arg(owner->id).arg(m_nextPicture++);
                         pictures.insert(name, part.data);
                         owner->avatar = name;
                         return profilesResultCode(0);
                       }
                       return profilesResultCode(-5);
                     });
  m_backend.addRoute("users/deleteImage", "POST", FakeBackend::Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       FakeAccounts::Account* owner = m_accounts.accountOf(*session);
                       if (!owner) return profilesResultCode(-12);
                       if (owner->avatar) pictures.remove(*owner->avatar);
                       owner->avatar.reset();
                       return profilesResultCode(0);
                     });
  m_backend.addRoute("users/picture", "GET", FakeBackend::Access::anyone,
                     [this](const Request& request, FakeBackend::Session*) {
                       const auto found = pictures.constFind(request.queryValue("file").value_or(""));
                       if (found == pictures.constEnd()) return Reply{404, {}, {}};
                       return Reply{200, *found, {{"Content-Type", "image/jpeg"}}};
                     });
}

void FakeProfiles::addBuddyRoutes() {
  m_backend.addRoute("buddies/invitations", "GET", FakeBackend::Access::signedIn,
                     [this](const Request&, FakeBackend::Session* session) {
                       const FakeAccounts::Account* viewer = m_accounts.accountOf(*session);
                       if (!viewer) return profilesResultCode(-12);
                       QJsonArray list;
                       for (const Invitation& invitation : m_invitations) {
                         if (invitation.senderId != viewer->id && invitation.receiverId != viewer->id) {
                           continue;
                         }
                         if (const auto json = invitationJson(invitation, viewer->id)) list << *json;
                       }
                       return profilesJsonReply(QJsonDocument(list));
                     });
  m_backend.addRoute(
      "buddies/invite", "POST", FakeBackend::Access::signedIn,
      [this](const Request& request, FakeBackend::Session* session) { return invite(request, *session); });
  m_backend.addRoute(
      "buddies/invitation/accept", "POST", FakeBackend::Access::signedIn,
      [this](const Request& request, FakeBackend::Session* session) { return accept(request, *session); });
  m_backend.addRoute(
      "buddies/invitation/reject", "POST", FakeBackend::Access::signedIn,
      [this](const Request& request, FakeBackend::Session* session) { return reject(request, *session); });
}

FakeProfiles::Reply FakeProfiles::invite(const Request& request, FakeBackend::Session& session) {
  const FakeAccounts::Account* sender = m_accounts.accountOf(session);
  if (!sender) return profilesResultCode(-12);
  if (!sender->nick) return profilesResultCode(-44);
  const FakeAccounts::Account* target = accountByNick(request.formValue("targetNick").value_or(""));
  if (!target || target->id == sender->id) return profilesResultCode(-12);
  if (between(sender->id, target->id)) return profilesResultCode(0);
  addInvitation(sender->id, target->id);
  return profilesResultCode(0);
}

FakeProfiles::Reply FakeProfiles::accept(const Request& request, FakeBackend::Session& session) {
  const FakeAccounts::Account* receiver = m_accounts.accountOf(session);
  const std::optional<qint64> id = profilesIdField(request);
  if (!receiver || !id) return profilesResultCode(-5);
  for (Invitation& invitation : m_invitations) {
    if (invitation.id == *id && invitation.receiverId == receiver->id &&
        invitation.state == Invitation::State::pending) {
      invitation.state = Invitation::State::accepted;
      return profilesResultCode(0);
    }
  }
  return profilesResultCode(-5);
}

// Rejecting a request received, withdrawing one sent and ending a buddy relation.
FakeProfiles::Reply FakeProfiles::reject(const Request& request, FakeBackend::Session& session) {
  const FakeAccounts::Account* viewer = m_accounts.accountOf(session);
  const std::optional<qint64> id = profilesIdField(request);
  if (!viewer || !id) return profilesResultCode(-5);
  for (qsizetype i = 0; i < m_invitations.size(); ++i) {
    Invitation& invitation = m_invitations[i];
    if (invitation.id != *id) continue;
    if (invitation.senderId != viewer->id && invitation.receiverId != viewer->id) break;
    if (invitation.state == Invitation::State::pending && invitation.receiverId == viewer->id) {
      invitation.state = Invitation::State::rejected;
    } else {
      m_invitations.removeAt(i);
    }
    return profilesResultCode(0);
  }
  return profilesResultCode(-5);
}
