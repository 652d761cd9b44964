/*
 * Puts the crop view in a scaffold whose done button writes the cropped square to a temporary JPEG
 * and pops the screen with its path. The click starts done() detached, because finding the folder
 * is asynchronous.
 */
#include "quitter/usecase/profile/ui/avatar/square_crop_screen.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QVBoxLayout>

#include "common/infrastructure/disk/file_manager.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/profile/ui/avatar/square_crop_view.h"

namespace {
constexpr char32_t kCropDoneIcon = 0xE1F6;
}  // namespace

SquareCropScreen::SquareCropScreen(QString file, QString title, QWidget* parent)
    : QWidget(parent), m_view(new SquareCropView(QImage(file))) {
  setObjectName("square_crop_screen");
  auto* doneButton = new AppIconButton(kCropDoneIcon);
  doneButton->setObjectName("square_crop_done");
  connect(doneButton, &QAbstractButton::clicked, this, [this] { runDetached(done(), "crop"); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppScaffold({.title = title, .body = m_view, .actions = {doneButton}}));
}

QCoro::Task<> SquareCropScreen::done() {
  const QPointer<SquareCropScreen> self(this);
  // Taken before the wait, so moving the frame in the meantime does not change what is saved.
  const QImage cropped = m_view->cropped();
  FileManager::initAppTemporaryDirectory();
  const QString folder = co_await FileManager().appTemporaryPath();
  // The screen may have been closed during the wait, and the navigator call below needs it.
  if (!self) co_return;
  // The time in milliseconds keeps a new crop from overwriting an earlier one.
  const QString path = QDir(folder).filePath(
      QStringLiteral("avatar_crop_%1.jpg").arg(getIt<TimeProvider>()->now().toMSecsSinceEpoch()));
  if (!cropped.save(path, "JPEG", 100)) co_return;
  AppNavigator(this).popDone(path);
}

#include "moc_square_crop_screen.cpp"
