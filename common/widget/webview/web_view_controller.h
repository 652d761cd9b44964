#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

enum class JavaScriptMode { disabled, unrestricted };

// What the in-app web view screen asks of the platform's embedded web view.
class WebViewController : public QObject {
  Q_OBJECT
 public:
  // Decides whether the view may go to an address (a link, a redirect, a frame).
  using NavigationDelegate = std::function<bool(const QUrl& url, bool isMainFrame)>;

  using QObject::QObject;

  virtual void setJavaScriptMode(JavaScriptMode mode) = 0;
  virtual void setNavigationDelegate(NavigationDelegate delegate) = 0;
  virtual void loadRequest(const QUrl& url) = 0;
  virtual QCoro::Task<bool> canGoBack() = 0;
  virtual QCoro::Task<bool> canGoForward() = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  // The view that shows the pages; the controller makes it, the screen holds it.
  virtual QWidget* view() = 0;
  // Why no page can be shown at all (the web engine could not be loaded), or none.
  virtual std::optional<QString> unavailableReason() const = 0;

 signals:
  void pageStarted(const QUrl& url);
  void pageFinished(const QUrl& url);
  // The page could not be loaded.
  void webResourceError(const QUrl& url);
};

// Makes the controller of each web view screen built without one. Registered in the service
// registry where pages must not reach the web engine (the screens' tests); otherwise the
// engine's controller.
struct WebViewControllerMaker {
  std::function<std::unique_ptr<WebViewController>()> make;
};
