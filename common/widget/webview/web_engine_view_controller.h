#pragma once

#include <QPointer>

#include "common/widget/webview/web_view_controller.h"

class QWebEngineView;

// The embedded web view on Qt WebEngine (Chromium).
class WebEngineViewController : public WebViewController {
  Q_OBJECT
 public:
  explicit WebEngineViewController(QObject* parent = nullptr);
  ~WebEngineViewController() override;

  void setJavaScriptMode(JavaScriptMode mode) override;
  void setNavigationDelegate(NavigationDelegate delegate) override;
  void loadRequest(const QUrl& url) override;
  QCoro::Task<bool> canGoBack() override;
  QCoro::Task<bool> canGoForward() override;
  void goBack() override;
  void goForward() override;
  QWidget* view() override;

 private:
  QPointer<QWebEngineView> m_view;
  std::shared_ptr<NavigationDelegate> m_delegate;
};
