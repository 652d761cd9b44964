#include "quitter/app_window.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "common/infrastructure/platform/main_view.h"

AppWindow::AppWindow(QWidget* parent) : AppScope(parent) {
  setWindowTitle("Velmora");
  resize(kWidth, kHeight);
  MainView::set(this);
  // The first screen until the app shell routes to the welcome or home screen.
  auto* layout = new QVBoxLayout(this);
  auto* placeholder = new QLabel("Velmora", this);
  placeholder->setObjectName("first_screen_placeholder");
  placeholder->setAlignment(Qt::AlignCenter);
  layout->addWidget(placeholder);
}

bool AppWindow::saveScreenshot(const QString& path) {
  ensurePolished();
  if (layout()) layout()->activate();
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(palette().color(QPalette::Window));
  render(&image);
  return image.save(path, "PNG");
}
