#include "quitter/push/mention_payload.h"

#include "quitter/push/push_json_fields.h"

MentionPayload MentionPayload::fromJson(const QJsonObject& json) {
  MentionPayload mention;
  mention.targetUserId = PushJsonFields::integer(json, "targetUserId");
  mention.messageId = PushJsonFields::integer(json, "i");
  mention.nick = PushJsonFields::text(json, "f");
  mention.avatar = PushJsonFields::optionalText(json, "a");
  mention.text = PushJsonFields::text(json, "t");
  mention.language = PushJsonFields::text(json, "l");
  mention.time = QDateTime::fromMSecsSinceEpoch(PushJsonFields::integer(json, "w"));
  return mention;
}

QJsonObject MentionPayload::toJson() const {
  return {{"targetUserId", targetUserId},
          {"messageType", "mention"},
          {"i", messageId},
          {"f", nick},
          {"a", avatar ? QJsonValue(*avatar) : QJsonValue()},
          {"t", text},
          {"l", language},
          {"w", time.toMSecsSinceEpoch()}};
}
