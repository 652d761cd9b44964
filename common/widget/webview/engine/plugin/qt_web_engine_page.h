#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "common/widget/webview/engine/web_engine_page.h"

class QWebEngineView;

// A page in a QWebEngineView. Every navigation is put to the page's acceptNavigation first;
// refused ones never load and report nothing, and the page that was shown stays.
class QtWebEnginePage : public WebEnginePage {
 public:
  explicit QtWebEnginePage(Events events);
  ~QtWebEnginePage() override;

  QWidget* view() override;
  void setJavaScriptEnabled(bool enabled) override;
  void load(const QUrl& url) override;
  void setHtml(const QString& html, const QUrl& baseUrl) override;
  void stop() override;
  bool canGoBack() const override;
  bool canGoForward() const override;
  void back() override;
  void forward() override;

 private:
  // Shared with the view's page, which may outlive this object inside the screen's widgets:
  // emptied when this object goes.
  std::shared_ptr<Events> m_events;
  QPointer<QWebEngineView> m_view;
  // The view's signals reach the events only while this object lives.
  QObject m_receiver;
};
