#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The one notification that shows every unread mention as a conversation (Android's form).
struct MentionConversation {
  struct Person {
    QString nick;
    // The picture file of the author's first stored mention; none without one.
    std::optional<QString> iconPath;
    bool operator==(const Person&) const = default;
  };
  struct Message {
    QString text;
    QDateTime time;
    QString nick;
    bool operator==(const Message&) const = default;
  };

  // The authors in the order of their first mention.
  QList<Person> persons;
  // Oldest first.
  QList<Message> messages;
  QString conversationTitle;
  // The newest mention's author, text and room language.
  QString title;
  QString body;
  QString language;
};
