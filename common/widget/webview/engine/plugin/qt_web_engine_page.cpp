#include "common/widget/webview/engine/plugin/qt_web_engine_page.h"

#include <QSet>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Asks the events' acceptNavigation about every navigation.
class DelegatingWebEnginePage : public QWebEnginePage {
 public:
  DelegatingWebEnginePage(std::shared_ptr<WebEnginePage::Events> events, QObject* parent)
      : QWebEnginePage(parent), m_events(std::move(events)) {}

  // The engine still reports a refused navigation as a load that starts and stops.
  bool wasRefused(const QUrl& url) const { return m_refused.contains(url); }
  void forget(const QUrl& url) { m_refused.remove(url); }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    const auto& accept = m_events->acceptNavigation;
    const bool accepted = !accept || accept(url, isMainFrame);
    if (!accepted && isMainFrame) m_refused.insert(url);
    return accepted;
  }

 private:
  std::shared_ptr<WebEnginePage::Events> m_events;
  QSet<QUrl> m_refused;
};

void reportTo(const std::function<void(const QUrl&)>& event, const QUrl& url) {
  if (event) event(url);
}

}  // namespace

QtWebEnginePage::QtWebEnginePage(Events events)
    : m_events(std::make_shared<Events>(std::move(events))), m_view(new QWebEngineView) {
  m_view->setObjectName("web_view");
  auto* page = new DelegatingWebEnginePage(m_events, m_view);
  m_view->setPage(page);
  QObject::connect(page, &QWebEnginePage::loadingChanged, &m_receiver,
                   [this, page](const QWebEngineLoadingInfo& info) {
                     if (page->wasRefused(info.url())) {
                       if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                         page->forget(info.url());
                       return;
                     }
                     switch (info.status()) {
                       case QWebEngineLoadingInfo::LoadStartedStatus:
                         reportTo(m_events->started, info.url());
                         break;
                       case QWebEngineLoadingInfo::LoadSucceededStatus:
                         reportTo(m_events->finished, info.url());
                         break;
                       case QWebEngineLoadingInfo::LoadFailedStatus:
                         reportTo(m_events->failed, info.url());
                         break;
                       case QWebEngineLoadingInfo::LoadStoppedStatus:
                         // Stopped before it finished: the page that was shown stays.
                         reportTo(m_events->finished, m_view->url());
                         break;
                     }
                   });
  QObject::connect(m_view, &QWebEngineView::titleChanged, &m_receiver, [this](const QString& title) {
    if (m_events->titleChanged) m_events->titleChanged(title);
  });
}

QtWebEnginePage::~QtWebEnginePage() {
  *m_events = Events{};
  // The view is its widget's once placed; before that it is still ours.
  if (m_view && !m_view->parent()) delete m_view;
}

QWidget* QtWebEnginePage::view() { return m_view; }

void QtWebEnginePage::setJavaScriptEnabled(bool enabled) {
  if (m_view) m_view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

// The view may be gone with the widgets that held it before this object.
void QtWebEnginePage::load(const QUrl& url) {
  if (m_view) m_view->load(url);
}

void QtWebEnginePage::setHtml(const QString& html, const QUrl& baseUrl) {
  if (m_view) m_view->setHtml(html, baseUrl);
}

void QtWebEnginePage::stop() {
  if (m_view) m_view->stop();
}

bool QtWebEnginePage::canGoBack() const { return m_view && m_view->history()->canGoBack(); }
bool QtWebEnginePage::canGoForward() const { return m_view && m_view->history()->canGoForward(); }

void QtWebEnginePage::back() {
  if (m_view) m_view->back();
}

void QtWebEnginePage::forward() {
  if (m_view) m_view->forward();
}
