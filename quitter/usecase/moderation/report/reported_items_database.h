#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class PreferenceStore;

// What this device has reported, under one preference key: one copy in memory for the process
// (the store is one instance in the registry), read on first use; every change is made there
// first and written back whole, not waited for.
class ReportedItemsDatabase {
 public:
  ReportedItemsDatabase(std::shared_ptr<PreferenceStore> store, QString key);
  virtual ~ReportedItemsDatabase() = default;

  bool isAlreadyReported(const QString& item);
  // Appends the item once.
  void add(const QString& item);

 private:
  QStringList& list();

  std::shared_ptr<PreferenceStore> m_store;
  QString m_key;
  std::optional<QStringList> m_items;
};
