#include "quitter/push/mention_notification_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

#include "platform/preference_store.h"

namespace {

QJsonArray storedMentionTexts(const std::optional<QString>& stored) {
  return stored ? QJsonDocument::fromJson(stored->toUtf8()).array() : QJsonArray();
}

QList<MentionPayload> mentionsOf(const std::optional<QString>& stored) {
  QList<MentionPayload> mentions;
  for (const QJsonValue& element : storedMentionTexts(stored)) {
    const QJsonDocument mention = QJsonDocument::fromJson(element.toString().toUtf8());
    try {
      mentions << MentionPayload::fromJson(mention.object());
    } catch (const std::runtime_error&) {
      // A damaged element: the others are still worth showing.
    }
  }
  return mentions;
}

}  // namespace

MentionNotificationDatabase::MentionNotificationDatabase(
    std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences)) {}

QCoro::Task<QList<MentionPayload>> MentionNotificationDatabase::addMentionNotification(
    MentionPayload mention) {
  const QString text =
      QString::fromUtf8(QJsonDocument(mention.toJson()).toJson(QJsonDocument::Compact));
  std::function<QString(std::optional<QString>)> append =
      [text](const std::optional<QString>& stored) {
        QJsonArray list = storedMentionTexts(stored);
        list.append(text);
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
      };
  const std::optional<QString> written = co_await m_preferences->updateString(kKey, append);
  if (!written) throw std::runtime_error("The mention could not be stored");
  co_return mentionsOf(written);
}

QCoro::Task<QList<MentionPayload>> MentionNotificationDatabase::load() {
  co_return mentionsOf(co_await m_preferences->reloadString(kKey));
}

QCoro::Task<> MentionNotificationDatabase::clean() { co_await m_preferences->remove(kKey); }
