#pragma once

#include <QCoro/QCoroTask>

// The advertising-consent form. Without an ad service none is ever required.
class AdsConsentManager {
 public:
  virtual ~AdsConsentManager() = default;
  virtual QCoro::Task<> showConsentFormIfRequired();
};
