/*
 * Keeps the user's card order as a JSON array of item names in the preference store. load reads
 * the store when no order is in memory, and save updates the memory before the store.
 */
#include "quitter/usecase/home/home_screen_order_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "platform/preference_store.h"

HomeScreenOrderDatabase::HomeScreenOrderDatabase(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

std::vector<HomeScreenItem> HomeScreenOrderDatabase::getDefaultOrder() {
  return {HomeScreenItems::kAll.begin(), HomeScreenItems::kAll.end()};
}

std::optional<std::vector<HomeScreenItem>> HomeScreenOrderDatabase::readStored() const {
  const std::optional<QString> stored = m_store->getString(kKey);
  // Nothing stored means the default order, while nullopt stands for unusable data; load turns
  // that into the default too.
  if (!stored) return getDefaultOrder();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
  std::vector<HomeScreenItem> order;
  for (const QJsonValue& value : document.array()) {
    if (!value.isString()) return std::nullopt;
    const std::optional<HomeScreenItem> item = HomeScreenItems::fromName(value.toString());
    if (!item) return std::nullopt;
    // A repeated name would show its card twice.
    if (std::find(order.begin(), order.end(), *item) == order.end()) order.push_back(*item);
  }
  // Missing items go to the front one by one, so the last one added leads: without community and
  // course, the order starts with course, community.
  for (HomeScreenItem item : HomeScreenItems::kAll) {
    if (std::find(order.begin(), order.end(), item) == order.end()) {
      order.insert(order.begin(), item);
    }
  }
  return order;
}

QCoro::Task<std::vector<HomeScreenItem>> HomeScreenOrderDatabase::load() {
  // Empty means not read yet, since readStored adds every missing item.
  if (m_order.empty()) m_order = readStored().value_or(getDefaultOrder());
  co_return std::vector<HomeScreenItem>(m_order);
}

QCoro::Task<> HomeScreenOrderDatabase::save(std::vector<HomeScreenItem> order) {
  // Set before the signal, so a listener that calls load gets the new order.
  m_order = order;
  emit changed();
  QJsonArray names;
  for (HomeScreenItem item : order) names.append(HomeScreenItems::name(item));
  co_await m_store->setString(kKey,
                              QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
}

#include "moc_home_screen_order_database.cpp"
