/*
 * Asks for a picture file in a non-blocking dialog and has it cropped on a screen pushed over the
 * current one. Both steps are coroutines that end with a file path, or with nullopt when the user
 * backs out.
 */
#include "quitter/usecase/profile/ui/avatar/desktop_photo_picker.h"

#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

#include "common/navigation/app_navigator.h"
#include "quitter/usecase/profile/ui/avatar/square_crop_screen.h"

QCoro::Task<std::optional<QString>> DesktopPhotoPicker::pickImage(QWidget* context, Source) {
  QPointer<QFileDialog> dialog = new QFileDialog(
      context ? context->window() : nullptr, QString(),
      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
      QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
  const int result = co_await qCoro(dialog.data(), &QDialog::finished);
  // The parent window can take the dialog with it, so the pointer is tested before the selection
  // is read.
  if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
    co_return std::nullopt;
  }
  co_return dialog->selectedFiles().constFirst();
}

QCoro::Task<std::optional<QString>> DesktopPhotoPicker::cropImage(QWidget* context, QString file,
                                                                  QString title) {
  const AppNavigator::MaybeResult result =
      co_await AppNavigator(context).push(new SquareCropScreen(file, title));
  // Only a result marked as done carries a path; leaving the crop screen any other way yields
  // nullopt.
  if (!result || !result->isDone()) co_return std::nullopt;
  co_return result->data().toString();
}
