/*
 * Maps messages one to one into rows, splitting each text into elements with a detector built once
 * per call for the signed-in nick. Callers filter beforehand, as nothing is left out here.
 */
#include "quitter/usecase/community/chat_message_mapper.h"

#include "quitter/usecase/community/api/mentions_detector.h"

ChatMessageMapper::ChatMessageMapper(std::optional<QString> loggedInNick)
    : m_loggedInNick(std::move(loggedInNick)) {}

QList<ChatRow> ChatMessageMapper::map(const QList<ApiChatMessage>& messages) const {
  const MentionsDetector detector(m_loggedInNick);
  QList<ChatRow> rows;
  rows.reserve(messages.size());
  for (const ApiChatMessage& message : messages) {
    // The comparison is exact: "VelmoraBot" gives a bot row without mention detection,
    // "velmorabot" an ordinary message.
    if (message.nick == QLatin1String(kBotNick)) {
      rows << BotMessage{message.id, message.text};
      continue;
    }
    rows << ChatMessage{message.id,     message.localId, message.nick,
                        message.text,   detector.detect(message.text),
                        message.avatar, message.locale,  message.date};
  }
  return rows;
}

// There is no bot branch here, so a mention written by the bot keeps its nick and avatar.
QList<ChatMention> ChatMessageMapper::mapMentions(const QList<ApiChatMessage>& mentions) const {
  const MentionsDetector detector(m_loggedInNick);
  QList<ChatMention> rows;
  rows.reserve(mentions.size());
  for (const ApiChatMessage& mention : mentions) {
    rows << ChatMention{mention.id,     mention.nick,   detector.detect(mention.text),
                        mention.avatar, mention.locale, mention.date};
  }
  return rows;
}
