#pragma once

#include <QCoro/QCoroTask>

// Whether the user may be asked to rate the app, loaded once at start-up. A user whose chat post
// was refused because the account is banned is never asked again, also after restarts.
class AppRatingDatabase {
 public:
  virtual ~AppRatingDatabase() = default;

  virtual bool isUserEligibleToRateTheApp() const = 0;
  virtual QCoro::Task<> setUserNotEligibleToRateTheApp() = 0;
};
