#include "quitter/usecase/credentials/ui/busy_buttons.h"

#include <QVBoxLayout>

#include "common/widget/circular_progress_indicator.h"

BusyButtons::BusyButtons(QWidget* buttons, const QString& progressName, QWidget* parent)
    : QStackedWidget(parent) {
  addWidget(buttons);
  auto* progress = new CircularProgressIndicator;
  progress->setObjectName(progressName);
  auto* centre = new QWidget;
  auto* box = new QVBoxLayout(centre);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(progress, 0, Qt::AlignCenter);
  addWidget(centre);
  setFixedHeight(buttons->sizeHint().height());
}

void BusyButtons::setBusy(bool busy) { setCurrentIndex(busy ? 1 : 0); }

#include "moc_busy_buttons.cpp"
