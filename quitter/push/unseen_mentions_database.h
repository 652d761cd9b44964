#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

class PreferenceStore;

// How many mentions came by push and were not seen yet: the integer preference
// "unseen_mentions". A background worker adds to it too: each add is one transaction on the file.
class UnseenMentionsDatabase : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kKey = "unseen_mentions";

  explicit UnseenMentionsDatabase(std::shared_ptr<PreferenceStore> preferences,
                                  QObject* parent = nullptr);

  // Reads the count from the file (missing: 0).
  QCoro::Task<> load();
  QCoro::Task<> addNewUnreadMention();
  // Everything seen: the count goes to 0.
  QCoro::Task<> markAllMentionsRead();
  qint64 count() const { return m_count; }
  // The count for a badge: "99+" above 99.
  QString unseenNotifications() const;

 signals:
  void changed();

 private:
  void take(qint64 count);

  std::shared_ptr<PreferenceStore> m_preferences;
  qint64 m_count = 0;
  // Counts the changes this process made, so that a load started before one does not undo it.
  quint64 m_changes = 0;
};
