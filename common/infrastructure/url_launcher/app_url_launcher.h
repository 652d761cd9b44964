#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <memory>

#include "platform/url_opener.h"

// Hands web pages, phone numbers, messages and mail addresses to the platform's URL opener.
// Only the schemes the app opens go out (https, http, tel, sms, mailto): an address of any other
// scheme (file:, a custom handler) opens nothing.
class AppUrlLauncher {
 public:
  // The registry's opener when one is registered, else the desktop's.
  AppUrlLauncher();
  explicit AppUrlLauncher(std::shared_ptr<UrlOpener> opener);

  // True when something opened. Throws std::invalid_argument for an address that does not parse.
  QCoro::Task<bool> open(const QString& url, LaunchMode mode = LaunchMode::platformDefault) const;
  QCoro::Task<> openExternalApplication(const QString& url) const;
  // YouTube's watch page of the video.
  QCoro::Task<> openYoutubeVideo(const QString& videoId) const;
  // The watch page's address, the id as its "v" query parameter whatever it holds.
  static QUrl youtubeWatchPage(const QString& videoId);

  static bool isAllowedScheme(const QString& scheme);

 private:
  std::shared_ptr<UrlOpener> m_opener;
};
