#pragma once

#include <QPointer>
#include <memory>

#include "common/widget/webview/engine/web_engine_loader.h"
#include "common/widget/webview/web_view_controller.h"

class WebEnginePage;

// The embedded web view on the web engine plug-in (Chromium), loaded with the first page.
// Without the plug-in it shows nothing and says why (unavailableReason).
class WebEngineViewController : public WebViewController {
  Q_OBJECT
 public:
  explicit WebEngineViewController(WebEngineLoader loader = WebEngineLoader(),
                                   QObject* parent = nullptr);
  ~WebEngineViewController() override;

  void setJavaScriptMode(JavaScriptMode mode) override;
  void setNavigationDelegate(NavigationDelegate delegate) override;
  void loadRequest(const QUrl& url) override;
  QCoro::Task<bool> canGoBack() override;
  QCoro::Task<bool> canGoForward() override;
  void goBack() override;
  void goForward() override;
  QWidget* view() override;
  std::optional<QString> unavailableReason() const override;

 private:
  std::shared_ptr<NavigationDelegate> m_delegate;
  std::unique_ptr<WebEnginePage> m_page;
  std::optional<QString> m_unavailable;
  // Stands in for the page's view when there is no engine.
  QPointer<QWidget> m_placeholder;
};
