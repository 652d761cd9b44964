#pragma once

#include <QList>
#include <QString>
#include <optional>

// A post under way: its local id and text.
struct MessageBeingSent {
  QString localId;
  QString text;
  bool operator==(const MessageBeingSent&) const = default;
};

// The posts under way in this process, shared by every chat tab (one in the registry): an entry
// is added when a post starts and removed when its echo arrives or the post fails.
class MessagesBeingSent {
 public:
  void add(const MessageBeingSent& entry) { m_entries << entry; }
  std::optional<MessageBeingSent> find(const QString& localId) const;
  void remove(const QString& localId);
  const QList<MessageBeingSent>& entries() const { return m_entries; }

 private:
  QList<MessageBeingSent> m_entries;
};
