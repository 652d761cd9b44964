#pragma once

#include <QJsonObject>
#include <QString>

// The last message of the selected chat room, as the home screen's community card shows it.
struct LastChatMessage {
  QString nick;
  QString text;

  QJsonObject toJson() const { return {{"nick", nick}, {"text", text}}; }
  static LastChatMessage fromJson(const QJsonObject& json) {
    return {json.value("nick").toString(), json.value("text").toString()};
  }
  bool operator==(const LastChatMessage&) const = default;
};
