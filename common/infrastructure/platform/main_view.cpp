#include "common/infrastructure/platform/main_view.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_view;
}

void MainView::set(QWidget* view) { g_view = view; }

QSizeF MainView::logicalSize() { return g_view ? QSizeF(g_view->size()) : QSizeF(); }
