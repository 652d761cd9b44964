#pragma once

#include "quitter/usecase/moderation/report/reported_items_database.h"

// The nicks reported from a public profile ("reported_users"), in the order of reporting.
class ReportedUsersDatabase : public ReportedItemsDatabase {
 public:
  static constexpr const char* kKey = "reported_users";

  explicit ReportedUsersDatabase(std::shared_ptr<PreferenceStore> store)
      : ReportedItemsDatabase(std::move(store), kKey) {}
};
