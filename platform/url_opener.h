#pragma once

#include <QCoro/QCoroTask>

class QUrl;

// How an address should open: as the platform likes, or always in another app (the browser, the
// phone, the store).
enum class LaunchMode { platformDefault, externalApplication };

// The platform's URL opener. On the desktop every address goes to the desktop's handler for its
// scheme, whichever mode is asked for: there is no in-app browser to choose.
class UrlOpener {
 public:
  virtual ~UrlOpener();

  // True when something took the address.
  virtual QCoro::Task<bool> launchUrl(const QUrl& url, LaunchMode mode);
};
