#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class QUrl;
class UrlOpener;

// The platform's store review. The desktop has no in-app review: it is never available and a
// review request does nothing; the store listing opens as a page in the desktop's browser.
class InAppReview {
 public:
  explicit InAppReview(std::shared_ptr<UrlOpener> opener);
  virtual ~InAppReview() = default;

  virtual QCoro::Task<bool> isAvailable();
  virtual QCoro::Task<> requestReview();
  // `listing`: the app's page in the store of the platform. False when nothing took it.
  virtual QCoro::Task<bool> openStoreListing(const QUrl& listing);

 private:
  std::shared_ptr<UrlOpener> m_opener;
};
