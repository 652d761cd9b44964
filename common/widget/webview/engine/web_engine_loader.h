#pragma once

#include <QString>
#include <QStringList>

class WebEngine;

// Finds the web engine plug-in and loads it the first time a page needs it; later loads return
// the same engine. The plug-in stays loaded until the process ends.
class WebEngineLoader {
 public:
  static constexpr const char* kFileName = "velmora_webengine.so";

  // Where the app and the tests look: "plugins" beside the program or one folder up (the build
  // tree's programs sit in build/ and build/quitter/, the plug-in in build/plugins/).
  static QStringList defaultFolders();

  explicit WebEngineLoader(QStringList folders = defaultFolders());

  // The engine, or null when no folder has a plug-in that loads or the engine cannot start as
  // this user (errorString() says why).
  WebEngine* load();

  // Why the engine must not start for a process run as root (empty when it may): Chromium ends
  // the whole process when its sandbox would run as root, so the page says so instead, unless
  // the person turned the sandbox off themselves. Reads the two switches from the environment.
  static QString refusalAsRoot(bool isRoot);
  const QString& errorString() const { return m_error; }

 private:
  QStringList m_folders;
  QString m_error;
};
