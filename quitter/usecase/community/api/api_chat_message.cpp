/*
 * Turns the back end's short-keyed JSON into messages. listFromJsonText() decodes a reply, checks
 * that it is a list of objects and passes each to fromJson(), which reads the members by key.
 */
#include "quitter/usecase/community/api/api_chat_message.h"

#include "common/utils/dart_json.h"
#include "quitter/usecase/credentials/api/json_member_reader.h"

ApiChatMessage ApiChatMessage::fromJson(const QVariantMap& map) {
  const JsonMemberReader json(map);
  ApiChatMessage message;
  message.id = json.requiredInt("i");
  message.nick = json.requiredText("n");
  message.text = json.requiredText("m");
  message.avatar = json.optionalText("a");
  message.locale = json.requiredText("l");
  message.date = QDateTime::fromMSecsSinceEpoch(json.requiredInt("d")).toLocalTime();
  message.localId = json.optionalText("t");
  // The value is not kept; the read can only matter by throwing for a wrong type.
  json.optionalInt("f");
  // A missing "p" counts as 0, so not pro; 1 or 2 gives true.
  message.pro = json.optionalInt("p").value_or(0) != 0;
  return message;
}

QList<ApiChatMessage> ApiChatMessage::listFromJsonText(const QString& text) {
  const QVariant decoded = DartJson::decode(text.toUtf8());
  if (decoded.typeId() != QMetaType::QVariantList) throw DartJsonException("not a list of messages");
  QList<ApiChatMessage> messages;
  const QVariantList list = decoded.toList();
  messages.reserve(list.size());
  for (const QVariant& element : list) {
    // One wrong element fails the whole page; no partial list is returned.
    if (element.typeId() != QMetaType::QVariantMap) throw DartJsonException("not a message");
    messages << fromJson(element.toMap());
  }
  return messages;
}
