#pragma once

#include "quitter/usecase/moderation/report/reported_items_database.h"

// The ids of the chat messages reported from this device ("reported_messages"), as decimal text,
// in the order of reporting.
class ReportedMessagesDatabase : public ReportedItemsDatabase {
 public:
  static constexpr const char* kKey = "reported_messages";

  explicit ReportedMessagesDatabase(std::shared_ptr<PreferenceStore> store)
      : ReportedItemsDatabase(std::move(store), kKey) {}

  bool isAlreadyReported(qint64 messageId) {
    return ReportedItemsDatabase::isAlreadyReported(QString::number(messageId));
  }
  void add(qint64 messageId) { ReportedItemsDatabase::add(QString::number(messageId)); }
};
