#include "quitter/usecase/credentials/ui/sign_in_scroll_area.h"

#include <QHBoxLayout>

namespace {
constexpr int kSignInMaxContentWidth = 800;
}  // namespace

SignInScrollArea::SignInScrollArea(QWidget* column, QWidget* parent) : QScrollArea(parent) {
  column->setMaximumWidth(kSignInMaxContentWidth);
  auto* content = new QWidget;
  content->setAutoFillBackground(false);
  auto* centred = new QHBoxLayout(content);
  centred->setContentsMargins(0, 0, 0, 0);
  // The stretches take what the column cannot, half on each side.
  centred->addStretch(0);
  centred->addWidget(column, 1);
  centred->addStretch(0);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  setWidget(content);
}
