#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// One web page with its view, as the web engine plug-in makes it. Plain C++ on both sides of
// the plug-in's boundary: the page reports through the callbacks it was made with.
class WebEnginePage {
 public:
  struct Events {
    // Whether the page may go to an address; unset: everywhere.
    std::function<bool(const QUrl& url, bool isMainFrame)> acceptNavigation;
    std::function<void(const QUrl& url)> started;
    std::function<void(const QUrl& url)> finished;
    std::function<void(const QUrl& url)> failed;
    std::function<void(const QString& title)> titleChanged;
  };

  virtual ~WebEnginePage() = default;

  // Made with the page; once placed in a widget it belongs to that widget, before that to the
  // page.
  virtual QWidget* view() = 0;
  virtual void setJavaScriptEnabled(bool enabled) = 0;
  virtual void load(const QUrl& url) = 0;
  virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
  virtual void stop() = 0;
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  virtual void back() = 0;
  virtual void forward() = 0;
};
