#pragma once

#include <QtPlugin>
#include <memory>

#include "common/widget/webview/engine/web_engine_page.h"

// The web engine plug-in's root: it makes pages.
class WebEngine {
 public:
  virtual ~WebEngine() = default;
  virtual std::unique_ptr<WebEnginePage> createPage(WebEnginePage::Events events) = 0;
};

#define WebEngine_iid "org.velmora.WebEngine/1"
Q_DECLARE_INTERFACE(WebEngine, WebEngine_iid)
