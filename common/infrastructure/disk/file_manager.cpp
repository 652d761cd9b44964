#include "common/infrastructure/disk/file_manager.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <stdexcept>

#include "platform/app_paths.h"
#include "platform/service_registry.h"

namespace {

struct Directories {
  std::optional<QString> support;
  std::optional<QString> temporary;
  std::optional<QString> documents;
};

// Kept in the registry: a reset forgets the looked-up folders, as a new process would.
Directories& directories() { return *ServiceRegistry::instance().getOrRegister<Directories>(); }

QString lookUp(const QString& name) {
  const QString path = AppPaths::home() + "/" + name;
  QDir().mkpath(path);
  return path;
}

QString pathOf(const std::optional<QString>& dir, const char* what) {
  if (!dir) throw FileSystemException(std::string(what) + " directory was never looked up");
  return *dir;
}

QString writeBytes(const QString& dir, const QString& fileName, const QByteArray& bytes) {
  FileManager::checkFileName(fileName);
  const QString path = dir + "/" + fileName;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw FileSystemException("cannot write " + path.toStdString());
  }
  return path;
}

}  // namespace

void FileManager::initAppDirectories() {
  auto& dirs = directories();
  dirs.support = lookUp("support");
  dirs.temporary = lookUp("tmp");
  dirs.documents = lookUp("documents");
}

void FileManager::initAppTemporaryDirectory() { directories().temporary = lookUp("tmp"); }

void FileManager::checkFileName(const QString& fileName) {
  if (fileName.isEmpty() || fileName.contains('/') || fileName.contains('\\') ||
      fileName.contains("..")) {
    throw InvalidFileName("Invalid file name");
  }
}

QCoro::Task<QString> FileManager::appTemporaryPath() const {
  co_return pathOf(directories().temporary, "temporary");
}
QCoro::Task<QString> FileManager::appDocumentsPath() const {
  co_return pathOf(directories().documents, "documents");
}
QCoro::Task<QString> FileManager::appSupportPath() const {
  co_return pathOf(directories().support, "support");
}

QCoro::Task<QString> FileManager::loadFileFromTemporaryDirectory(const QString& fileName) const {
  checkFileName(fileName);
  co_return co_await appTemporaryPath() + "/" + fileName;
}
QCoro::Task<QString> FileManager::loadFileFromDocumentsDirectory(const QString& fileName) const {
  checkFileName(fileName);
  co_return co_await appDocumentsPath() + "/" + fileName;
}
QCoro::Task<QString> FileManager::loadFileFromPermanentDirectory(const QString& fileName) const {
  checkFileName(fileName);
  co_return co_await appSupportPath() + "/" + fileName;
}

QCoro::Task<QString> FileManager::saveBytesAsTemporaryFile(const QByteArray& bytes,
                                                           const QString& fileName) const {
  co_return writeBytes(co_await appTemporaryPath(), fileName, bytes);
}
QCoro::Task<QString> FileManager::saveBytesAsDocumentsFile(const QByteArray& bytes,
                                                           const QString& fileName) const {
  co_return writeBytes(co_await appDocumentsPath(), fileName, bytes);
}

QCoro::Task<QString> FileManager::saveWidgetAsTemporaryFile(QWidget* widget, QSizeF size,
                                                            const QString& fileName) const {
  const QString dir = co_await appTemporaryPath();
  const QSize pixels = size.toSize();
  widget->resize(pixels);
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(1.0);
  image.fill(Qt::transparent);
  widget->render(&image);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  co_return writeBytes(dir, fileName, png);
}

QCoro::Task<QString> FileManager::copyFileToPermanentDirectory(const QString& sourcePath,
                                                               const QString& fileName) const {
  checkFileName(fileName);
  const QString target = co_await appSupportPath() + "/" + fileName;
  QFile::remove(target);
  if (!QFile::copy(sourcePath, target)) {
    throw FileSystemException("cannot copy to " + target.toStdString());
  }
  co_return target;
}

QCoro::Task<> FileManager::removeFileFromPermanentDirectory(const QString& fileName) const {
  checkFileName(fileName);
  QFile::remove(co_await appSupportPath() + "/" + fileName);
}

QCoro::Task<> FileManager::clearTemporaryDirectory() const {
  const QString path = co_await appTemporaryPath();
  // Whatever stays (or stands where the folder should be) is reported, never passed off as
  // cleared.
  if (!QDir(path).removeRecursively() || !QDir().mkpath(path)) {
    throw std::runtime_error(("could not clear " + path).toStdString());
  }
}
