#include "common/infrastructure/url_launcher/app_url_launcher.h"

#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

#include "platform/service_registry.h"

namespace {
std::shared_ptr<UrlOpener> defaultOpener() {
  if (ServiceRegistry::instance().isRegistered<UrlOpener>()) return getIt<UrlOpener>();
  return std::make_shared<UrlOpener>();
}
}  // namespace

AppUrlLauncher::AppUrlLauncher() : m_opener(defaultOpener()) {}

AppUrlLauncher::AppUrlLauncher(std::shared_ptr<UrlOpener> opener) : m_opener(std::move(opener)) {}

bool AppUrlLauncher::isAllowedScheme(const QString& scheme) {
  static const QStringList allowed{"https", "http", "tel", "sms", "mailto"};
  return allowed.contains(scheme.toLower());
}

QCoro::Task<bool> AppUrlLauncher::open(const QString& url, LaunchMode mode) const {
  const QUrl parsed(url);
  if (!parsed.isValid() || parsed.scheme().isEmpty()) {
    throw std::invalid_argument("The address does not parse");
  }
  if (!isAllowedScheme(parsed.scheme())) co_return false;
  co_return co_await m_opener->launchUrl(parsed, mode);
}

QCoro::Task<> AppUrlLauncher::openExternalApplication(const QString& url) const {
  co_await open(url, LaunchMode::externalApplication);
}

QUrl AppUrlLauncher::youtubeWatchPage(const QString& videoId) {
  QUrl watchPage(QStringLiteral("https://www.youtube.com/watch"));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("v"), videoId);
  watchPage.setQuery(query);
  return watchPage;
}

QCoro::Task<> AppUrlLauncher::openYoutubeVideo(const QString& videoId) const {
  co_await open(youtubeWatchPage(videoId).toString(QUrl::FullyEncoded));
}
