#include "quitter/share/file_sharer.h"

#include "platform/share_sheet.h"

#include <QWidget>

QCoro::Task<> FileSharer::share(const QString& filePath, QWidget* context) const {
  if (!context) co_return;
  const QWidget* window = context->window();
  const QStringList files{filePath};
  const QRect origin(0, 0, window->width(), window->height() / 2);
  co_await ShareSheet::current()->shareFiles(files, std::nullopt, origin);
}
