#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "quitter/push/mention_payload.h"

// The records a push message becomes, by its "messageType". Each names the account it is meant
// for.
struct DebugPayload {
  qint64 targetUserId = 0;
  bool operator==(const DebugPayload&) const = default;
};
struct UserBannedPayload {
  qint64 targetUserId = 0;
  bool operator==(const UserBannedPayload&) const = default;
};
struct UserUnbannedPayload {
  qint64 targetUserId = 0;
  bool operator==(const UserUnbannedPayload&) const = default;
};
struct UserActivatedPayload {
  qint64 targetUserId = 0;
  bool operator==(const UserActivatedPayload&) const = default;
};
struct UserNewSigninPayload {
  qint64 targetUserId = 0;
  bool operator==(const UserNewSigninPayload&) const = default;
};
// A buddy's invitation, or its acceptance.
struct BuddyPayloadFields {
  qint64 targetUserId = 0;
  QString buddyNick;
  std::optional<QString> buddyAvatarUrl;
  qint64 invitationId = 0;
  bool operator==(const BuddyPayloadFields&) const = default;
};
struct BuddyNewInvitationPayload : BuddyPayloadFields {};
struct BuddyInvitationAcceptedPayload : BuddyPayloadFields {};
// A user this account reported has been banned.
struct ReportedUserBannedPayload {
  qint64 targetUserId = 0;
  QString bannedNick;
  std::optional<QString> bannedAvatarUrl;
  bool operator==(const ReportedUserBannedPayload&) const = default;
};

using FirebasePayload =
    std::variant<DebugPayload, MentionPayload, UserBannedPayload, UserUnbannedPayload,
                 UserActivatedPayload, UserNewSigninPayload, BuddyNewInvitationPayload,
                 BuddyInvitationAcceptedPayload, ReportedUserBannedPayload>;

inline qint64 targetUserIdOf(const FirebasePayload& payload) {
  return std::visit([](const auto& record) { return record.targetUserId; }, payload);
}
