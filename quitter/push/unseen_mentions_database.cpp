#include "quitter/push/unseen_mentions_database.h"

#include <QPointer>
#include <limits>
#include <stdexcept>

#include "platform/preference_store.h"

UnseenMentionsDatabase::UnseenMentionsDatabase(std::shared_ptr<PreferenceStore> preferences,
                                               QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences)) {}

QCoro::Task<> UnseenMentionsDatabase::load() {
  const QPointer<UnseenMentionsDatabase> self(this);
  const quint64 changesBefore = m_changes;
  const std::optional<qint64> stored = co_await m_preferences->reloadInt(kKey);
  // A change made while the file was read is newer than what was read.
  if (self && m_changes == changesBefore) take(stored.value_or(0));
}

QCoro::Task<> UnseenMentionsDatabase::addNewUnreadMention() {
  const QPointer<UnseenMentionsDatabase> self(this);
  std::function<qint64(std::optional<qint64>)> addOne = [](std::optional<qint64> stored) {
    // A damaged, huge count stays put: one more would wrap to a negative count.
    const qint64 count = stored.value_or(0);
    return count < std::numeric_limits<qint64>::max() ? count + 1 : count;
  };
  ++m_changes;
  const std::optional<qint64> written = co_await m_preferences->updateInt(kKey, addOne);
  if (!written) throw std::runtime_error("The unseen-mention count could not be stored");
  if (self) take(*written);
}

QCoro::Task<> UnseenMentionsDatabase::markAllMentionsRead() {
  ++m_changes;
  take(0);
  const QString key = QString::fromLatin1(kKey);
  const bool written = co_await m_preferences->setInt(key, 0);
  if (!written) throw std::runtime_error("The unseen-mention count could not be stored");
}

QString UnseenMentionsDatabase::unseenNotifications() const {
  return m_count > 99 ? QStringLiteral("99+") : QString::number(m_count);
}

void UnseenMentionsDatabase::take(qint64 count) {
  if (count == m_count) return;
  m_count = count;
  emit changed();
}

#include "moc_unseen_mentions_database.cpp"
