/*
 * Collects the nicks of message authors as "@nick" entries and offers those that match what is
 * being typed. `init` reads the saved list into memory, `addNicksForMessages` extends it on a
 * worker and saves it, and `getSuggestions` searches only the copy in memory.
 */
#include "quitter/usecase/community/nick_suggestion_database.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "platform/preference_store.h"
#include "quitter/usecase/community/background_result.h"

NickSuggestionDatabase::NickSuggestionDatabase(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

QCoro::Task<> NickSuggestionDatabase::init() {
  if (const std::optional<QStringList> stored = m_store->getStringList(kKey)) m_nicks = *stored;
  co_return;
}

QCoro::Task<> NickSuggestionDatabase::addNicksForMessages(QList<ApiChatMessage> messages) {
  // Nobody waits for this: the store must outlive a chat that ends meanwhile.
  const std::shared_ptr<NickSuggestionDatabase> self = shared_from_this();
  QFuture<QStringList> growing =
      QtConcurrent::run([known = m_nicks, messages = std::move(messages)] {
        // Known nicks keep their places and new ones are appended once: "@ana" with messages from
        // moss, ana and moss gives "@ana", "@moss".
        QStringList grown = known;
        QSet<QString> seen(known.cbegin(), known.cend());
        for (const ApiChatMessage& message : messages) {
          const QString nick = "@" + message.nick;
          if (seen.contains(nick)) continue;
          seen.insert(nick);
          grown << nick;
        }
        return grown;
      });
  const QStringList grown = co_await backgroundResult(std::move(growing));
  // Without a new nick the list has not grown, and the write is spared.
  if (grown.size() <= m_nicks.size()) co_return;
  m_nicks = grown;
  co_await m_store->setStringList(kKey, m_nicks);
}

// The prefix includes the "@", and case is ignored: "@mo" finds "@Moss". An empty prefix matches
// every nick.
QStringList NickSuggestionDatabase::getSuggestions(const QString& prefix) const {
  const QString lowerPrefix = prefix.toLower();
  QStringList suggestions;
  for (const QString& nick : m_nicks) {
    if (nick.toLower().startsWith(lowerPrefix)) suggestions << nick;
  }
  std::sort(suggestions.begin(), suggestions.end());
  return suggestions;
}
