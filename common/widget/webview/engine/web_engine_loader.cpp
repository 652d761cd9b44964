#include "common/widget/webview/engine/web_engine_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "common/widget/webview/engine/web_engine.h"

QStringList WebEngineLoader::defaultFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath("plugins"), QDir::cleanPath(program.filePath("../plugins"))};
}

WebEngineLoader::WebEngineLoader(QStringList folders) : m_folders(std::move(folders)) {}

WebEngine* WebEngineLoader::load() {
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
