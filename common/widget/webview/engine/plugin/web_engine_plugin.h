#pragma once

#include <QObject>

#include "common/widget/webview/engine/web_engine.h"

// The plug-in's root object: pages on Qt WebEngine.
class WebEnginePlugin : public QObject, public WebEngine {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID WebEngine_iid)
  Q_INTERFACES(WebEngine)
 public:
  std::unique_ptr<WebEnginePage> createPage(WebEnginePage::Events events) override;
};
