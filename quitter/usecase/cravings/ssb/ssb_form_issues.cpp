/*
 * Reduces phone and e-mail to ok, missing or wrong and the name to present or missing, then picks
 * the one text for that combination. Three states for each of two fields give nine cases, asked
 * once with a name and once without. Whole sentences are chosen rather than joined from parts, so
 * a new field or state needs a new text for each combination.
 */
#include "quitter/usecase/cravings/ssb/ssb_form_issues.h"

#include "common/generated/app_localizations.h"
#include "quitter/usecase/cravings/ssb/ssb_phone_validator.h"
#include "quitter/usecase/credentials/api/account_fields_validator.h"

namespace {

enum class SsbFieldState { ok, missing, wrong };

// Blank input is sorted out before the number check, so an untouched field is reported as missing,
// not wrong.
SsbFieldState ssbPhoneState(const QString& phone) {
  const QString trimmed = phone.trimmed();
  if (trimmed.isEmpty()) return SsbFieldState::missing;
  return SsbPhoneValidator::isDutchPhoneNumber(trimmed) ? SsbFieldState::ok : SsbFieldState::wrong;
}

SsbFieldState ssbEmailState(const QString& email, const AppLocalizations& texts) {
  const QString trimmed = email.trimmed();
  if (trimmed.isEmpty()) return SsbFieldState::missing;
  // validateEmail() answers with a message when the address is bad, so a value here means wrong
  // and nothing means ok.
  return AccountFieldsValidator::validateEmail(trimmed, texts) ? SsbFieldState::wrong
                                                               : SsbFieldState::ok;
}

}  // namespace

std::optional<QString> SsbFormIssues::describe(const QString& name, const QString& phone,
                                               const QString& email,
                                               const AppLocalizations& texts) {
  using S = SsbFieldState;
  const bool noName = name.trimmed().isEmpty();
  const S p = ssbPhoneState(phone);
  const S e = ssbEmailState(email, texts);
  if (!noName) {
    if (p == S::ok && e == S::ok) return std::nullopt;
    if (p == S::missing && e == S::ok) return texts.ssb_form_issues_missing_phone();
    if (p == S::ok && e == S::missing) return texts.ssb_form_issues_missing_email();
    if (p == S::missing && e == S::missing) return texts.ssb_form_issues_missing_phone_email();
    if (p == S::wrong && e == S::ok) return texts.ssb_form_issues_wrong_phone();
    if (p == S::ok && e == S::wrong) return texts.ssb_form_issues_wrong_email();
    if (p == S::wrong && e == S::wrong) return texts.ssb_form_issues_wrong_phone_email();
    if (p == S::missing && e == S::wrong) return texts.ssb_form_issues_missing_phone_wrong_email();
    // The eight pairs above leave only a wrong phone with a missing e-mail.
    return texts.ssb_form_issues_missing_email_wrong_phone();
  }
  // From here the name is missing, so even a good phone and e-mail yield a message.
  if (p == S::ok && e == S::ok) return texts.ssb_form_issues_missing_name();
  if (p == S::missing && e == S::ok) return texts.ssb_form_issues_missing_name_phone();
  if (p == S::ok && e == S::missing) return texts.ssb_form_issues_missing_name_email();
  if (p == S::missing && e == S::missing) return texts.ssb_form_issues_missing_all();
  if (p == S::wrong && e == S::ok) return texts.ssb_form_issues_missing_name_wrong_phone();
  if (p == S::ok && e == S::wrong) return texts.ssb_form_issues_missing_name_wrong_email();
  if (p == S::missing && e == S::wrong) {
    return texts.ssb_form_issues_missing_name_phone_wrong_email();
  }
  if (p == S::wrong && e == S::missing) {
    return texts.ssb_form_issues_missing_name_email_wrong_phone();
  }
  // Only the pair with both phone and e-mail wrong is left.
  return texts.ssb_form_issues_missing_name_wrong_phone_email();
}
