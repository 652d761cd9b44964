/*
 * Tests the text against one pattern, built on first use; a space or a domain without a dot fails.
 */
#include "quitter/usecase/cravings/ssb/ssb_email_validator.h"

#include <QRegularExpression>

bool SsbEmailValidator::isValid(const QString& text) {
  static const QRegularExpression address(QStringLiteral(
      "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@"
      "(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)+[A-Za-z]{2,}$"));
  return address.match(text).hasMatch();
}
