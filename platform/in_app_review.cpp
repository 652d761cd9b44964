#include "platform/in_app_review.h"

#include <QUrl>

#include "platform/url_opener.h"

InAppReview::InAppReview(std::shared_ptr<UrlOpener> opener) : m_opener(std::move(opener)) {}

QCoro::Task<bool> InAppReview::isAvailable() { co_return false; }

QCoro::Task<> InAppReview::requestReview() { co_return; }

QCoro::Task<bool> InAppReview::openStoreListing(const QUrl& listing) {
  co_return co_await m_opener->launchUrl(listing, LaunchMode::externalApplication);
}
