#include "common/widget/webview/web_engine_view_controller.h"

#include <QWidget>

#include "common/common_log.h"
#include "common/widget/webview/engine/web_engine.h"

WebEngineViewController::WebEngineViewController(WebEngineLoader loader, QObject* parent)
    : WebViewController(parent), m_delegate(std::make_shared<NavigationDelegate>()) {
  WebEngine* engine = loader.load();
  if (!engine) {
    qCWarning(lcWidget) << "No web engine:" << loader.errorString();
    m_unavailable = loader.errorString();
    m_placeholder = new QWidget;
    return;
  }
  WebEnginePage::Events events;
  events.acceptNavigation = [delegate = m_delegate](const QUrl& url, bool isMainFrame) {
    return !*delegate || (*delegate)(url, isMainFrame);
  };
  events.started = [this](const QUrl& url) { emit pageStarted(url); };
  events.finished = [this](const QUrl& url) { emit pageFinished(url); };
  events.failed = [this](const QUrl& url) { emit webResourceError(url); };
  m_page = engine->createPage(std::move(events));
}

WebEngineViewController::~WebEngineViewController() {
  if (m_placeholder && !m_placeholder->parent()) delete m_placeholder;
}

void WebEngineViewController::setJavaScriptMode(JavaScriptMode mode) {
  if (m_page) m_page->setJavaScriptEnabled(mode == JavaScriptMode::unrestricted);
}

void WebEngineViewController::setNavigationDelegate(NavigationDelegate delegate) {
  *m_delegate = std::move(delegate);
}

void WebEngineViewController::loadRequest(const QUrl& url) {
  if (m_page) m_page->load(url);
}

QCoro::Task<bool> WebEngineViewController::canGoBack() { co_return m_page && m_page->canGoBack(); }

QCoro::Task<bool> WebEngineViewController::canGoForward() {
  co_return m_page && m_page->canGoForward();
}

void WebEngineViewController::goBack() {
  if (m_page) m_page->back();
}

void WebEngineViewController::goForward() {
  if (m_page) m_page->forward();
}

QWidget* WebEngineViewController::view() { return m_page ? m_page->view() : m_placeholder.data(); }

std::optional<QString> WebEngineViewController::unavailableReason() const { return m_unavailable; }

#include "moc_web_engine_view_controller.cpp"
