#include "quitter/usecase/ads/ads_consent_form.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"

AdsConsentForm::AdsConsentForm(QWidget* context)
    : ConfirmationDialog(context, appTexts(context).preferences_manage_data_tracking(),
                         appTexts(context).data_tracking_ads_consent_explanation(), {}, true) {}

QCoro::Task<std::optional<bool>> AdsConsentForm::ask(QWidget* context) {
  const AdsConsentForm form(context);
  const std::optional<NavigationResult> answer = co_await form.show();
  if (!answer || answer->result() == Result::error) co_return std::nullopt;
  co_return answer->isDone();
}

QString AdsConsentForm::confirmLabel(const AppLocalizations& texts) const {
  return texts.global_accept();
}

QString AdsConsentForm::cancelLabel(const AppLocalizations& texts) const {
  return texts.global_no();
}
