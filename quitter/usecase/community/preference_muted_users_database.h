#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/muted_users_database.h"

class LastChatMessageDatabase;
class PreferenceStore;

// The muted list: one copy in memory for the process (this one instance in the registry), read
// from "blocked_users" on first use; every change is written back whole, not waited for.
class PreferenceMutedUsersDatabase : public MutedUsersDatabase {
 public:
  static constexpr const char* kKey = "blocked_users";

  // `lastMessage` is looked up when needed: that store asks this one in turn.
  PreferenceMutedUsersDatabase(std::shared_ptr<PreferenceStore> store,
                               std::function<std::shared_ptr<LastChatMessageDatabase>()> lastMessage);

  QStringList mutedUsers() override;
  // Muting the author of the held last chat message forgets that message.
  QCoro::Task<> add(QString nick) override;
  QCoro::Task<> remove(QString nick) override;

 private:
  QStringList& list();
  void write();

  std::shared_ptr<PreferenceStore> m_store;
  std::function<std::shared_ptr<LastChatMessageDatabase>()> m_lastMessage;
  std::optional<QStringList> m_muted;
};
