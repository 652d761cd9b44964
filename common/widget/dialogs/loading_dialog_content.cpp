#include "common/widget/dialogs/loading_dialog_content.h"

#include <QHBoxLayout>

#include "common/widget/circular_progress_indicator.h"

namespace {
QWidget* indicatorRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 8, 0, 0);
  auto* indicator = new CircularProgressIndicator();
  indicator->setFixedSize(24, 24);
  layout->addStretch(1);
  layout->addWidget(indicator);
  layout->addStretch(1);
  return row;
}
}  // namespace

LoadingDialogContent::LoadingDialogContent(QWidget* parent)
    : AlertDialog(std::nullopt, indicatorRow(), {}, parent) {
  setObjectName("loading_dialog");
}

#include "moc_loading_dialog_content.cpp"
