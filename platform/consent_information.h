#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class PreferenceStore;

// The user's advertising consent as the consent service knows it.
enum class ConsentStatus { unknown, required, notRequired, obtained };

// The consent service. On the desktop the consent form is the app's own dialog: the service
// keeps the answer given there in the preferences ("ads_consent_personalised"); until then
// consent is required, and the form is always available.
class ConsentInformation {
 public:
  static constexpr const char* kAnswerKey = "ads_consent_personalised";

  explicit ConsentInformation(std::shared_ptr<PreferenceStore> store);
  virtual ~ConsentInformation() = default;

  // Reads the kept answer. Fails when the service cannot be asked.
  virtual QCoro::Task<> requestConsentInfoUpdate();
  virtual bool isConsentFormAvailable() const;
  virtual ConsentStatus consentStatus() const;
  // Whether the user agreed to personalised ads; none before an answer.
  std::optional<bool> personalisedAds() const;

  // Keeps the form's answer; false when it could not be written.
  virtual QCoro::Task<bool> recordAnswer(bool personalisedAds);
  // Forgets the answer (developer tools).
  virtual QCoro::Task<> reset();

 private:
  std::shared_ptr<PreferenceStore> m_store;
  // Shared with a write in progress, which may complete after this service is gone.
  std::shared_ptr<std::optional<bool>> m_answer = std::make_shared<std::optional<bool>>();
};
