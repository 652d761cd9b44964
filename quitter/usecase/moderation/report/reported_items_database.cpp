/*
 * Answers and changes from the list in memory, saving it in the background.
 */
#include "quitter/usecase/moderation/report/reported_items_database.h"

#include "platform/detached_task.h"
#include "platform/preference_store.h"

ReportedItemsDatabase::ReportedItemsDatabase(std::shared_ptr<PreferenceStore> store, QString key)
    : m_store(std::move(store)), m_key(std::move(key)) {}

QStringList& ReportedItemsDatabase::list() {
  // Set even when the preference is missing, so the store is read only once.
  if (!m_items) m_items = m_store->getStringList(m_key).value_or(QStringList());
  return *m_items;
}

bool ReportedItemsDatabase::isAlreadyReported(const QString& item) { return list().contains(item); }

void ReportedItemsDatabase::add(const QString& item) {
  if (list().contains(item)) return;
  list().append(item);
  // Writes land in the order they were started, each with the whole list of its moment.
  runDetached(
      [](std::shared_ptr<PreferenceStore> store, QString key, QStringList items) -> QCoro::Task<> {
        // Works on parameters, which the coroutine frame copies; captures would be gone with the
        // temporary lambda.
        co_await store->setStringList(key, items);
      }(m_store, m_key, list()),
      "Storing the reported items failed");
}
