#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/last_chat_message.h"

class MutedUsersDatabase;
class PreferenceStore;

// The last chat message held for the home screen, kept under "last_saved_message". One
// instance in the registry.
class LastChatMessageDatabase : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kKey = "last_saved_message";

  LastChatMessageDatabase(std::shared_ptr<PreferenceStore> store,
                          std::shared_ptr<MutedUsersDatabase> mutedUsers);

  const std::optional<LastChatMessage>& message() const { return m_message; }

  // Only while nothing is held: reads the stored message, holds it and notifies.
  void load();
  // A message of a muted user, or one equal to the held one, changes nothing.
  QCoro::Task<> save(std::optional<LastChatMessage> message);
  QCoro::Task<> clear();

 signals:
  void changed();

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<MutedUsersDatabase> m_mutedUsers;
  std::optional<LastChatMessage> m_message;
};
