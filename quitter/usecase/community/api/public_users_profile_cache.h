#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "quitter/usecase/community/api/api_chat_message.h"
#include "quitter/usecase/community/api/public_user_profile.h"

class PrivateProfile;

// The one in-memory store of other members' public profiles, keyed by the nick in lower case
// (nicks differing only in letter case share an entry; the record keeps its writer's
// spelling). Never written to disk, never expires; the community feature registers the one.
// Single writes do not notify; the batch writes notify once per batch, so the avatar circles of
// a chat list rebuild at most once per poll.
class PublicUsersProfileCache : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual std::optional<PublicUserProfile> load(const QString& nick) const = 0;
  // Replaces the entry of the record's nick.
  virtual void update(const PublicUserProfile& profile) = 0;
  // Only an existing entry: keeps nick, avatar, pro and the four quit numbers, takes the new
  // texts and time; currency and invitation are dropped.
  virtual void updateLocationAndBio(const QString& nick, const QString& location,
                                    const QString& bio, const QDateTime& time) = 0;
  // Whether the cache changed: not when the avatar is the cached one, nor when the cached record
  // is newer than `date`.
  virtual bool updateAvatar(const QString& nick, const std::optional<QString>& avatar, bool pro,
                            const QDateTime& date) = 0;
  // The authors of a page of chat messages.
  virtual void updateAvatarsFromMessages(const QList<ApiChatMessage>& messages) = 0;
  // The authors of mentions, only those not cached yet.
  virtual void updateAvatarsFromMentions(const QList<ApiChatMessage>& mentions) = 0;
  // The peers of the buddy invitations, as the invitations describe them (no invitation fields);
  // notifies when a peer was new or had another picture.
  virtual void updateProfilesFromBuddyInvitations(const QList<PublicUserProfile>& peers) = 0;
  // The account that signed in; nothing when it has no nick.
  virtual void updateEverythingFromLogin(const PrivateProfile& profile) = 0;
  virtual void clear() = 0;

 signals:
  // Pictures may have changed.
  void changed();
};
