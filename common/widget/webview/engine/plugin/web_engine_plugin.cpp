#include "common/widget/webview/engine/plugin/web_engine_plugin.h"

#include "common/widget/webview/engine/plugin/qt_web_engine_page.h"

std::unique_ptr<WebEnginePage> WebEnginePlugin::createPage(WebEnginePage::Events events) {
  return std::make_unique<QtWebEnginePage>(std::move(events));
}

#include "moc_web_engine_plugin.cpp"
