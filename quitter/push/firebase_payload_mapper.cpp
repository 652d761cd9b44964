#include "quitter/push/firebase_payload_mapper.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>
#include <stdexcept>

#include "quitter/push/push_json_fields.h"

namespace {

template <class Buddy>
Buddy buddyPayloadOf(const QJsonObject& json, qint64 target) {
  Buddy payload;
  payload.targetUserId = target;
  payload.buddyNick = PushJsonFields::text(json, "buddyNick");
  payload.buddyAvatarUrl = PushJsonFields::optionalText(json, "buddyAvatarUrl");
  payload.invitationId = PushJsonFields::integer(json, "invitationId");
  return payload;
}

}  // namespace

FirebasePayload FirebasePayloadMapper::map(const QString& message) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    throw std::runtime_error("The push message is not a JSON object");
  }
  const QJsonObject json = document.object();
  const QString type = json.value("messageType").toString();
  static const QStringList kPushMessageTypes = {
      "debug",      "mention",        "banned",         "unbanned",           "activated",
      "new-signin", "new-invitation", "invitation-accepted", "reported-user-banned"};
  if (!kPushMessageTypes.contains(type)) {
    throw std::runtime_error(("Unknown message type: " + type).toStdString());
  }
  const qint64 target = PushJsonFields::integer(json, "targetUserId");
  if (type == "mention") return MentionPayload::fromJson(json);
  if (type == "banned") return UserBannedPayload{target};
  if (type == "unbanned") return UserUnbannedPayload{target};
  if (type == "activated") return UserActivatedPayload{target};
  if (type == "new-signin") return UserNewSigninPayload{target};
  if (type == "new-invitation") return buddyPayloadOf<BuddyNewInvitationPayload>(json, target);
  if (type == "invitation-accepted") {
    return buddyPayloadOf<BuddyInvitationAcceptedPayload>(json, target);
  }
  if (type == "reported-user-banned") {
    ReportedUserBannedPayload payload;
    payload.targetUserId = target;
    payload.bannedNick = PushJsonFields::text(json, "bannedNick");
    payload.bannedAvatarUrl = PushJsonFields::optionalText(json, "bannedAvatarUrl");
    return payload;
  }
  return DebugPayload{target};
}
