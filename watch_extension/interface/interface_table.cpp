/*
 * Keeps the rows in a vertical layout and hands them out by index. A row pointer is valid only
 * until the next setNumberOfRows(), which deletes every row first.
 */
#include "watch_extension/interface/interface_table.h"

#include <QVBoxLayout>

#include "watch_extension/interface/data_row_controller.h"

InterfaceTable::InterfaceTable(double screenScale, QWidget* parent)
    : QWidget(parent), m_screenScale(screenScale) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // The stretch stays last, since rows are inserted before it, and keeps them at the top.
  layout->addStretch();
}

int InterfaceTable::numberOfRows() const { return static_cast<int>(m_rows.size()); }

void InterfaceTable::setNumberOfRows(int count, const QString& rowType) {
  qDeleteAll(m_rows);
  m_rows.clear();
  // An unknown row type leaves the table empty, as the old rows are already gone.
  if (rowType != DataRowController::kRowType) return;
  auto* rows = static_cast<QVBoxLayout*>(layout());
  for (int index = 0; index < count; ++index) {
    auto* row = new DataRowController(m_screenScale);
    row->setObjectName(QStringLiteral("row%1").arg(index));
    rows->insertWidget(index, row);
    m_rows.append(row);
  }
}

DataRowController* InterfaceTable::rowController(int index) const {
  return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr;
}

#include "moc_interface_table.cpp"
