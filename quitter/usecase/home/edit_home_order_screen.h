#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/home/home_screen_item.h"

class HomeScreenOrderDatabase;
class QVBoxLayout;
class ReorderableCardList;

// Lets the user drag the home cards into a new order, or restore the default one. Each change
// is saved at once. The live-sessions card is left out while live sessions are switched off.
class EditHomeOrderScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  EditHomeOrderScreen(std::shared_ptr<HomeScreenOrderDatabase> database, bool liveSessionsEnabled,
                      QWidget* parent = nullptr);

  // A drop from `oldIndex` to `newIndex`, the new index counted before the removal.
  void onReorder(int oldIndex, int newIndex);
  void restoreDefaultOrder();

  const std::vector<HomeScreenItem>& shownItems() const { return m_shown; }
  bool isLoading() const { return m_loading; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QCoro::Task<> loadOrder();
  std::vector<HomeScreenItem> filtered(std::vector<HomeScreenItem> order) const;
  void rebuildRows();

  std::shared_ptr<HomeScreenOrderDatabase> m_database;
  bool m_liveSessionsEnabled;
  bool m_loading = true;
  std::vector<HomeScreenItem> m_shown;
  QVBoxLayout* m_layout = nullptr;
  QWidget* m_scaffold = nullptr;
  ReorderableCardList* m_list = nullptr;
  const AppLocalizations* m_texts = nullptr;
};
