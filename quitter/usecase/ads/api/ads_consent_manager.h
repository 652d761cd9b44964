#pragma once

#include <QCoro/QCoroTask>

#include "platform/consent_information.h"

class QWidget;

// The user's advertising consent and its form.
class AdsConsentManager {
 public:
  virtual ~AdsConsentManager() = default;

  // Some days after the first run, shows the form over `context` when the consent service
  // requires one; failures and the answer are not reported.
  virtual QCoro::Task<> showConsentFormIfRequired(QWidget* context) = 0;
  // Whether a consent form can be shown; false when the service cannot be asked.
  virtual QCoro::Task<bool> isConsentFormAvailable() = 0;
  // Shows the form over `context` when one is available.
  virtual QCoro::Task<> showConsentForm(QWidget* context) = 0;
  virtual ConsentStatus getConsentStatus() const = 0;
};
