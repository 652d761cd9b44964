#include "common/infrastructure/platform/main_view.h"

#include <QPointer>
#include <QWidget>

#include "platform/service_registry.h"

namespace {
struct MainViewSlot {
  QPointer<QWidget> view;
};

QPointer<QWidget>& mainView() {
  return ServiceRegistry::instance().getOrRegister<MainViewSlot>()->view;
}
}  // namespace

void MainView::set(QWidget* view) { mainView() = view; }

QSizeF MainView::logicalSize() {
  const QWidget* view = mainView();
  return view ? QSizeF(view->size()) : QSizeF();
}
