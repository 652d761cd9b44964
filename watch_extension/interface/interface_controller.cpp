/*
 * Turns quit data into four row models and writes them to the table. Data come in two ways, from
 * the local store at activation and from the sync service's completion, and both go through
 * showQuitter(), which computes the figures for the current moment, or placeholders if there are
 * none. updateRows() compares the result with what was last written and leaves the table alone if
 * nothing differs.
 */
#include "watch_extension/interface/interface_controller.h"

#include <QVBoxLayout>

#include "platform/time_provider.h"
#include "watch_extension/interface/interface_table.h"
#include "widget_extension/core/quit_stats_calculator.h"
#include "widget_extension/core/quitter_view_model_builder.h"

namespace {

// The order here is the order on screen. Only the money row passes on a currency symbol, so only
// its icon can become a coin.
QList<DataRowController::Model> interfaceRowsOf(const QuitFigures::QuitterViewModel& viewModel) {
  using Image = DataRowController::Image;
  return {
      {viewModel.daysWithoutSmoke.value, viewModel.daysWithoutSmoke.label, Image::calendar, {}},
      {viewModel.cigarettesAvoided.value, viewModel.cigarettesAvoided.label, Image::flame, {}},
      {viewModel.moneySaved.value, viewModel.moneySaved.label, Image::money,
       viewModel.currencySymbol},
      {viewModel.timeEarned.value, viewModel.timeEarned.label, Image::time, {}},
  };
}

}  // namespace

InterfaceController::InterfaceController(Setup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)) {
  setObjectName("InterfaceController");
  setWindowTitle("Velmora");
  setFixedSize(kScreenSize);
  setLocale(m_setup.locale);
  // The direction passes down to the table and its rows, which align their texts by it.
  setLayoutDirection(m_setup.locale.textDirection());
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  auto* table = new InterfaceTable(m_setup.screenScale);
  table->setObjectName("table");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(table);
  setTable(table);
}

// To be called before the first activation: m_currentItems is kept, so a table set later is not
// filled until some figure changes.
void InterfaceController::setTable(InterfaceTable* table) { m_table = table; }

InterfaceTable* InterfaceController::table() const { return m_table; }

void InterfaceController::willActivate() {
  // The service is shared and can outlive this screen. The guarded pointer becomes null when the
  // screen is deleted, and a late result is then dropped.
  const QPointer<InterfaceController> self(this);
  // Set before the synchronisation starts, so that its result finds the completion in place.
  m_setup.watchSyncService->setCompletion([self](const WatchSyncService::Result& result) {
    if (self) self->handleSyncResult(result);
  });
  m_setup.watchSyncService->startSynchronization();
  showQuitter(m_setup.watchSyncService->loadLocalQuitter());
}

void InterfaceController::handleSyncResult(const WatchSyncService::Result& result) {
  // A failure changes nothing on screen.
  if (const auto* quitter = std::get_if<QuitFigures::Quitter>(&result)) showQuitter(*quitter);
  emit syncResultHandled();
}

void InterfaceController::showQuitter(const std::optional<QuitFigures::Quitter>& quitter) {
  const QuitFigures::QuitterViewModelBuilder builder(m_setup.locale);
  if (!quitter) {
    updateRows(builder.placeholderViewModel());
    return;
  }
  // The clock is read at every call, so the same stored data give newer figures at a later
  // activation.
  const QuitFigures::QuitStatsCalculator calculator(*quitter, m_setup.clock->now());
  updateRows(builder.makeQuitterViewModel(calculator, false));
}

void InterfaceController::updateRows(const QuitFigures::QuitterViewModel& viewModel) {
  const QList<DataRowController::Model> items = interfaceRowsOf(viewModel);
  // Without a table this returns before m_currentItems is stored, so the same figures are still
  // written once a table is there.
  if (!m_table || items == m_currentItems) return;
  // Setting the count deletes and rebuilds all rows, so it is done only when the count differs, as
  // on the first fill from 0 to 4.
  if (m_table->numberOfRows() != items.size()) {
    m_table->setNumberOfRows(static_cast<int>(items.size()), DataRowController::kRowType);
  }
  m_currentItems = items;
  for (int index = 0; index < items.size(); ++index) {
    if (DataRowController* row = m_table->rowController(index)) row->configure(items.at(index));
  }
}

#include "moc_interface_controller.cpp"
