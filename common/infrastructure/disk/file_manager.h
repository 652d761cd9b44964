#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSizeF>
#include <QString>
#include <stdexcept>

class QWidget;

// The app's few files: shared pictures and exports in the temporary folder, notification
// pictures in the documents folder, the offline avatar in the permanent (support) folder.
// File names are plain names: one with "/" or ".." is refused, so no name from outside can
// reach another folder. Files are known by their absolute path.
class FileManager {
 public:
  // Starts the folder lookups for the whole process (at start-up).
  static void initAppDirectories();
  // Starts the temporary-folder lookup again (for workers that skipped start-up).
  static void initAppTemporaryDirectory();

  QCoro::Task<QString> appTemporaryPath() const;
  QCoro::Task<QString> appDocumentsPath() const;
  QCoro::Task<QString> appSupportPath() const;

  QCoro::Task<QString> loadFileFromTemporaryDirectory(const QString& fileName) const;
  QCoro::Task<QString> loadFileFromDocumentsDirectory(const QString& fileName) const;
  QCoro::Task<QString> loadFileFromPermanentDirectory(const QString& fileName) const;

  QCoro::Task<QString> saveBytesAsTemporaryFile(const QByteArray& bytes,
                                                const QString& fileName) const;
  QCoro::Task<QString> saveBytesAsDocumentsFile(const QByteArray& bytes,
                                                const QString& fileName) const;
  // Renders the widget at exactly `size` pixels to a PNG in the temporary folder.
  QCoro::Task<QString> saveWidgetAsTemporaryFile(QWidget* widget, QSizeF size,
                                                 const QString& fileName) const;
  QCoro::Task<QString> copyFileToPermanentDirectory(const QString& sourcePath,
                                                    const QString& fileName) const;
  // Deletes the file when it is there; a failure is not reported.
  QCoro::Task<> removeFileFromPermanentDirectory(const QString& fileName) const;
  // Empties the temporary folder; it keeps its path. Throws std::runtime_error when something
  // could not be removed or the folder could not be made again.
  QCoro::Task<> clearTemporaryDirectory() const;

  // Throws InvalidFileName for a name that is empty or names another folder.
  static void checkFileName(const QString& fileName);
};

class FileSystemException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InvalidFileName : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};
