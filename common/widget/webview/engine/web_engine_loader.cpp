#include "common/widget/webview/engine/web_engine_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <unistd.h>

#include "common/widget/webview/engine/web_engine.h"

QStringList WebEngineLoader::defaultFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath("plugins"), QDir::cleanPath(program.filePath("../plugins"))};
}

WebEngineLoader::WebEngineLoader(QStringList folders) : m_folders(std::move(folders)) {}

QString WebEngineLoader::refusalAsRoot(bool isRoot) {
  if (!isRoot || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
      qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
          .split(QLatin1Char(' '), Qt::SkipEmptyParts)
          .contains(QLatin1String("--no-sandbox"))) {
    return {};
  }
  return QStringLiteral(
      "web pages are not opened when the app runs as root (set QTWEBENGINE_DISABLE_SANDBOX=1 "
      "to open them without the web engine's sandbox)");
}

WebEngine* WebEngineLoader::load() {
  m_error = refusalAsRoot(::geteuid() == 0);
  if (!m_error.isEmpty()) return nullptr;
  QStringList failures;
  for (const QString& folder : m_folders) {
    const QString path = QDir(folder).filePath(QLatin1String(kFileName));
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: the pages and views it made may live until the end.
    QPluginLoader loader(path);
    if (auto* engine = qobject_cast<WebEngine*>(loader.instance())) {
      m_error.clear();
      return engine;
    }
    failures << (loader.errorString().isEmpty() ? path + ": not a web engine plug-in"
                                                : loader.errorString());
  }
  m_error = failures.isEmpty()
                ? QStringLiteral("%1 was not found in %2")
                      .arg(QLatin1String(kFileName), m_folders.join(QLatin1String(", ")))
                : failures.join(QLatin1Char('\n'));
  return nullptr;
}
