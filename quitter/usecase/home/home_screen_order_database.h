#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "quitter/usecase/home/home_screen_item.h"

class PreferenceStore;

// The user's order of the home cards, kept in the preferences. One instance in the registry:
// the order last loaded or saved in this run is answered from memory.
class HomeScreenOrderDatabase : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kKey = "home_screen_order";

  explicit HomeScreenOrderDatabase(std::shared_ptr<PreferenceStore> store);

  static std::vector<HomeScreenItem> getDefaultOrder();

  // The held order, else the stored one with every item it lacks put first (later items
  // first), else the default order. A name stored twice counts once, where it first stands.
  QCoro::Task<std::vector<HomeScreenItem>> load();
  // Holds a copy, tells the listeners, then writes it.
  QCoro::Task<> save(std::vector<HomeScreenItem> order);

  const std::vector<HomeScreenItem>& order() const { return m_order; }

 signals:
  void changed();

 private:
  std::optional<std::vector<HomeScreenItem>> readStored() const;

  std::shared_ptr<PreferenceStore> m_store;
  std::vector<HomeScreenItem> m_order;
};
