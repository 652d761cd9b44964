#pragma once

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>

#include "watch_extension/interface/data_row_controller.h"
#include "watch_extension/sync/watch_sync_service.h"
#include "widget_extension/core/quitter_view_model.h"

class InterfaceTable;
class TimeProvider;

// The watch app's one screen: a table of four rows (days without smoking, cigarettes not
// smoked, money saved, time won back) computed from the quit data kept on the watch, refreshed
// each time the screen comes forward and whenever the phone's data arrive. Rows are rewritten
// only when what they show changed.
class InterfaceController : public QWidget {
  Q_OBJECT
 public:
  // A 45 mm watch's screen, in points.
  static constexpr QSize kScreenSize{198, 242};

  struct Setup {
    std::shared_ptr<WatchSyncService> watchSyncService;
    std::shared_ptr<TimeProvider> clock;
    QLocale locale;
    // The screen's pixels per point.
    double screenScale = 2;
  };

  explicit InterfaceController(Setup setup, QWidget* parent = nullptr);

  // Each time the screen comes forward: the stored figures at once, then a request for fresh
  // ones.
  void willActivate();
  void handleSyncResult(const WatchSyncService::Result& result);
  void updateRows(const QuitFigures::QuitterViewModel& viewModel);

  // The table outlet; none leaves the rows unfilled.
  void setTable(InterfaceTable* table);
  InterfaceTable* table() const;
  const QList<DataRowController::Model>& currentItems() const { return m_currentItems; }

 signals:
  // After a synchronisation's result was taken in (or left aside).
  void syncResultHandled();

 private:
  void showQuitter(const std::optional<QuitFigures::Quitter>& quitter);

  Setup m_setup;
  QPointer<InterfaceTable> m_table;
  QList<DataRowController::Model> m_currentItems;
};
