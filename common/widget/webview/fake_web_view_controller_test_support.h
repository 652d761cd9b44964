#pragma once

#include <QLabel>
#include <QList>

#include "common/widget/webview/web_view_controller.h"

// A scripted web view: the test says when pages start, finish or fail, and which links are
// followed; the history is a plain list.
class FakeWebViewController : public WebViewController {
  Q_OBJECT
 public:
  void setJavaScriptMode(JavaScriptMode mode) override { javaScriptMode = mode; }
  void setNavigationDelegate(NavigationDelegate delegate) override {
    m_delegate = std::move(delegate);
  }
  void loadRequest(const QUrl& url) override {
    loads << url;
    navigate(url);
  }
  QCoro::Task<bool> canGoBack() override { co_return m_index > 0; }
  QCoro::Task<bool> canGoForward() override { co_return m_index + 1 < m_history.size(); }
  void goBack() override {
    if (m_index <= 0) return;
    --m_index;
    emit pageStarted(m_history[m_index]);
  }
  void goForward() override {
    if (m_index + 1 >= m_history.size()) return;
    ++m_index;
    emit pageStarted(m_history[m_index]);
  }
  QWidget* view() override { return m_view; }
  std::optional<QString> unavailableReason() const override { return unavailable; }

  // A link followed in the page: false when the delegate refused it.
  bool navigate(const QUrl& url, bool isMainFrame = true) {
    if (m_delegate && !m_delegate(url, isMainFrame)) return false;
    if (!isMainFrame) return true;
    m_history.resize(m_index + 1);
    m_history.append(url);
    m_index = static_cast<int>(m_history.size()) - 1;
    emit pageStarted(url);
    return true;
  }
  void finishPage() { emit pageFinished(m_history.value(m_index)); }
  void failPage() { emit webResourceError(m_history.value(m_index)); }
  QUrl currentUrl() const { return m_history.value(m_index); }

  QList<QUrl> loads;
  std::optional<JavaScriptMode> javaScriptMode;
  std::optional<QString> unavailable;

 private:
  NavigationDelegate m_delegate;
  QList<QUrl> m_history;
  int m_index = -1;
  QLabel* m_view = new QLabel("page");
};
