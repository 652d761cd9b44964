/*
 * Reduces a written number to its nine national digits, checks them against the permitted ranges
 * and puts a 0 in front. The yes-or-no check and the field message both rest on that conversion,
 * so a number the field accepts can also be converted.
 */
#include "quitter/usecase/cravings/ssb/ssb_phone_validator.h"

#include <QRegularExpression>

#include "common/generated/app_localizations.h"

std::optional<QString> SsbPhoneValidator::toNationalFormat(const QString& text) {
  static const QRegularExpression separators(QStringLiteral("[\\s\\-./()]"));
  static const QRegularExpression nationalNumber(QStringLiteral(
      "^(?:(?:1(?:[035]\\d|1[13-578]|6[124-8]|7[24]|8[0-467])|2(?:[0346]\\d|2[2-46-9]|5[125]|"
      "9[479])|3(?:[03568]\\d|1[3-8]|2[01]|4[1-8])|4(?:[0356]\\d|1[1-368]|7[58]|8[15-8]|"
      "9[23579])|5(?:[0358]\\d|[19][1-9]|2[1-57-9]|4[13-8]|6[126]|7[0-3578])|7\\d\\d)\\d{6}|"
      "6[1-58]\\d{7}|(?:85|91)\\d{7})$"));
  QString rest = text;
  rest.remove(separators);
  bool international = true;
  if (rest.startsWith(QLatin1String("+31"))) {
    rest.remove(0, 3);
  } else if (rest.startsWith(QLatin1String("0031"))) {
    rest.remove(0, 4);
  } else if (rest.startsWith(QLatin1String("31")) && rest.size() == 11) {
    // Eleven characters are 31 plus nine digits. Without the length test, a shorter text that
    // merely begins with 31 would lose its first two digits.
    rest.remove(0, 2);
  } else {
    international = false;
  }
  if (international) {
    // A written "(0)" after the country code.
    if (rest.startsWith(QLatin1Char('0'))) rest.remove(0, 1);
  } else {
    if (!rest.startsWith(QLatin1Char('0'))) return std::nullopt;
    rest.remove(0, 1);
  }
  // Each alternative of the anchored pattern takes nine digits: "+31 (0)6 12345678" has become
  // "612345678" here and returns as "0612345678".
  if (!nationalNumber.match(rest).hasMatch()) return std::nullopt;
  return QStringLiteral("0") + rest;
}

bool SsbPhoneValidator::isDutchPhoneNumber(const QString& text) {
  return toNationalFormat(text).has_value();
}

std::optional<QString> SsbPhoneValidator::validate(const std::optional<QString>& text,
                                                   const AppLocalizations& texts) {
  // Blank text is tested first, because the conversion would reject it too and the message would
  // say wrong instead of missing.
  if (!text || text->trimmed().isEmpty()) return texts.ssb_form_phone_missing();
  if (!isDutchPhoneNumber(*text)) return texts.ssb_form_phone_wrong();
  return std::nullopt;
}
