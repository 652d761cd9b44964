#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// The advertising-consent form. Without an ad service none is ever required.
class AdsConsentManager {
 public:
  virtual ~AdsConsentManager() = default;
  virtual QCoro::Task<> showConsentFormIfRequired();
  // Whether a consent form can be shown to the user.
  virtual QCoro::Task<bool> isConsentFormAvailable();
  // Shows the form over `context` when one is available.
  virtual QCoro::Task<> showConsentForm(QWidget* context);
};
