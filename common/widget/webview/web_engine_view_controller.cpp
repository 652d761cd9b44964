#include "common/widget/webview/web_engine_view_controller.h"

#include <QSet>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Asks the delegate about every navigation; refused ones never load, and the page that was
// shown stays.
class DelegatingPage : public QWebEnginePage {
 public:
  DelegatingPage(std::shared_ptr<WebViewController::NavigationDelegate> delegate, QObject* parent)
      : QWebEnginePage(parent), m_delegate(std::move(delegate)) {}

  // The engine still reports a refused navigation as a load that starts and stops.
  bool wasRefused(const QUrl& url) const { return m_refused.contains(url); }
  void forget(const QUrl& url) { m_refused.remove(url); }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    const bool accepted = !*m_delegate || (*m_delegate)(url, isMainFrame);
    if (!accepted && isMainFrame) m_refused.insert(url);
    return accepted;
  }

 private:
  std::shared_ptr<WebViewController::NavigationDelegate> m_delegate;
  QSet<QUrl> m_refused;
};

}  // namespace

WebEngineViewController::WebEngineViewController(QObject* parent)
    : WebViewController(parent), m_delegate(std::make_shared<NavigationDelegate>()) {
  m_view = new QWebEngineView;
  m_view->setObjectName("web_view");
  auto* page = new DelegatingPage(m_delegate, m_view);
  m_view->setPage(page);
  connect(page, &QWebEnginePage::loadingChanged, this,
          [this, page](const QWebEngineLoadingInfo& info) {
            if (page->wasRefused(info.url())) {
              if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                page->forget(info.url());
              return;
            }
            switch (info.status()) {
              case QWebEngineLoadingInfo::LoadStartedStatus:
                emit pageStarted(info.url());
                break;
              case QWebEngineLoadingInfo::LoadSucceededStatus:
                emit pageFinished(info.url());
                break;
              case QWebEngineLoadingInfo::LoadFailedStatus:
                emit webResourceError(info.url());
                break;
              case QWebEngineLoadingInfo::LoadStoppedStatus:
                // Stopped before it finished: the page that was shown stays.
                emit pageFinished(m_view->url());
                break;
            }
          });
}

WebEngineViewController::~WebEngineViewController() {
  // The view is the screen's once shown; before that it is still ours.
  if (m_view && !m_view->parent()) delete m_view;
}

void WebEngineViewController::setJavaScriptMode(JavaScriptMode mode) {
  m_view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled,
                                   mode == JavaScriptMode::unrestricted);
}

void WebEngineViewController::setNavigationDelegate(NavigationDelegate delegate) {
  *m_delegate = std::move(delegate);
}

void WebEngineViewController::loadRequest(const QUrl& url) { m_view->load(url); }

QCoro::Task<bool> WebEngineViewController::canGoBack() {
  co_return m_view && m_view->history()->canGoBack();
}

QCoro::Task<bool> WebEngineViewController::canGoForward() {
  co_return m_view && m_view->history()->canGoForward();
}

void WebEngineViewController::goBack() { m_view->back(); }
void WebEngineViewController::goForward() { m_view->forward(); }
QWidget* WebEngineViewController::view() { return m_view; }

#include "moc_web_engine_view_controller.cpp"
