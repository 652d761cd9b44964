#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

UrlOpener::~UrlOpener() = default;

QCoro::Task<bool> UrlOpener::launchUrl(const QUrl& url, LaunchMode) {
  co_return QDesktopServices::openUrl(url);
}
