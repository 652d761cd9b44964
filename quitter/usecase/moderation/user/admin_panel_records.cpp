/*
 * Turns the back end's JSON objects into the moderators' records. The helper chosen for a key
 * decides what its absence means: a required one fails the record, an optional one leaves the
 * field empty. Records are built from the inside out, so one event that cannot be read fails its
 * whole history page.
 */
#include "quitter/usecase/moderation/user/admin_panel_records.h"

#include <QJsonArray>

#include "quitter/usecase/moderation/moderation_json.h"

using namespace ModerationJson;

AdminPanelMessage AdminPanelMessage::fromJson(const QJsonObject& json) {
  AdminPanelMessage message;
  message.id = requiredInteger(json, "id");
  message.originalText = requiredText(json, "originalText");
  message.translatedText = optionalText(json, "translatedText");
  message.secondsAgo = requiredInteger(json, "secondsAgo");
  message.room = requiredText(json, "room");
  message.detectedLanguage = optionalText(json, "detectedLanguage");
  message.moderationCategories = requiredText(json, "moderationCategories");
  return message;
}

AdminPanelUser AdminPanelUser::fromJson(const QJsonObject& json) {
  AdminPanelUser user;
  user.id = optionalInteger(json, "id");
  user.nick = optionalText(json, "nick");
  user.email = optionalText(json, "email");
  user.avatarS3 = optionalText(json, "avatarS3");
  user.messagesCount = optionalInteger(json, "messagesCount");
  // Keys are matched letter by letter, so they keep the spelling used here; a corrected key that
  // the reply does not hold would leave the field empty without an error.
  user.dateLastCigarrete = optionalInteger(json, "dateLastCigarrete");
  user.cigarretesDay = optionalInteger(json, "cigarretesDay");
  user.cigarretesPacket = optionalInteger(json, "cigarretesPacket");
  // isDouble is true for any JSON number, so 5 and 4.75 are both taken. A missing key, null or a
  // text such as "4.75" leaves the price empty, which stays distinct from a price of 0.
  if (json.value("pricePacket").isDouble()) user.pricePacket = json.value("pricePacket").toDouble();
  user.lastMentionId = optionalInteger(json, "lastMentionId");
  user.activated = optionalBool(json, "activated");
  user.banned = optionalBool(json, "banned");
  return user;
}

ModerationHistoryEvent ModerationHistoryEvent::fromJson(const QJsonObject& json) {
  ModerationHistoryEvent event;
  // Only the kind and the time are required, since the other keys depend on what happened. The
  // kind is kept as plain text, and an unfamiliar one is not refused here.
  event.kind = requiredText(json, "kind");
  event.occurredAtEpochMillis = requiredInteger(json, "occurredAtEpochMillis");
  event.reporterNick = optionalText(json, "reporterNick");
  event.messageId = optionalInteger(json, "messageId");
  event.messageText = optionalText(json, "messageText");
  event.messageLocale = optionalText(json, "messageLocale");
  event.translatedText = optionalText(json, "translatedText");
  event.detectedLanguage = optionalText(json, "detectedLanguage");
  event.reason = optionalText(json, "reason");
  event.comment = optionalText(json, "comment");
  event.reportStatus = optionalText(json, "reportStatus");
  event.dismissedAtEpochMillis = optionalInteger(json, "dismissedAtEpochMillis");
  event.dismissedByNick = optionalText(json, "dismissedByNick");
  event.adminNick = optionalText(json, "adminNick");
  event.banExpiresAtEpochMillis = optionalInteger(json, "banExpiresAtEpochMillis");
  return event;
}

ModerationHistoryPage ModerationHistoryPage::fromJson(const QJsonObject& json) {
  ModerationHistoryPage page;
  for (const QJsonValue& event : requiredArray(json, "events")) {
    // Events keep the order of the reply; nothing is sorted here.
    page.events << ModerationHistoryEvent::fromJson(requiredObject(event, "events"));
  }
  // An absent key leaves nextOffset empty, which is not the same as offset 0.
  if (const auto next = optionalInteger(json, "nextOffset")) page.nextOffset = static_cast<int>(*next);
  return page;
}
