/*
 * Centres a named progress indicator on a new page that has no parent, so the caller must take
 * ownership.
 */
#include "quitter/usecase/settings/centred_progress.h"

#include <QVBoxLayout>

#include "common/widget/circular_progress_indicator.h"

QWidget* centredProgress(const QString& name) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* indicator = new CircularProgressIndicator;
  indicator->setObjectName(name);
  column->addWidget(indicator, 0, Qt::AlignCenter);
  return page;
}
