#include "quitter/data/iso_currency_list.h"

#include <unicode/ucurr.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

constexpr int kBufferSize = 256;

QString fromUChars(const UChar* text, int32_t length) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

QString withoutBidiMarks(QString text) {
  text.removeIf([](QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
  });
  return text;
}

bool isSpace(QChar c) {
  return c.isSpace() || c.unicode() == 0x00A0 || c.unicode() == 0x202F;
}

// The currency in use today in a region ("und_DE" → EUR), or an empty text.
QString currencyOfRegion(const char* region) {
  UErrorCode status = U_ZERO_ERROR;
  UChar buffer[8];
  const QByteArray locale = QByteArray("und_") + region;
  const int32_t length = ucurr_forLocale(locale.constData(), buffer, 8, &status);
  if (U_FAILURE(status) || length != 3) return {};
  return fromUChars(buffer, length);
}

QByteArray likelyLocaleOfRegion(const QString& region) {
  UErrorCode status = U_ZERO_ERROR;
  char out[ULOC_FULLNAME_CAPACITY];
  const QByteArray und = "und_" + region.toLatin1();
  uloc_addLikelySubtags(und.constData(), out, sizeof out, &status);
  if (U_FAILURE(status)) return "en";
  return QByteArray(out);
}

class Builder {
 public:
  Builder() {
    for (const char* const* region = uloc_getISOCountries(); *region; ++region) {
      const QString code = currencyOfRegion(*region);
      if (!code.isEmpty()) m_regionsOfCurrency[code].append(QString::fromLatin1(*region));
    }
  }

  QList<QString> codes() const {
    QList<QString> result;
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* codes = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
    if (U_FAILURE(status)) return result;
    int32_t length = 0;
    while (const char* code = uenum_next(codes, &length, &status)) {
      if (U_FAILURE(status)) break;
      // In circulation: some region pays with it today.
      const QString iso = QString::fromLatin1(code, length);
      if (m_regionsOfCurrency.contains(iso)) result.append(iso);
    }
    uenum_close(codes);
    std::sort(result.begin(), result.end());
    return result;
  }

  QuitterCurrency build(const QString& code) const {
    const std::u16string isoCode = code.toStdU16String();
    const UChar* iso = reinterpret_cast<const UChar*>(isoCode.c_str());
    const QByteArray home = homeLocale(code) + "@numbers=latn";

    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    UBool isChoice = false;
    const UChar* name = ucurr_getName(iso, "en", UCURR_LONG_NAME, &isChoice, &length, &status);
    const QString englishName = U_SUCCESS(status) ? fromUChars(name, length) : code;

    status = U_ZERO_ERROR;
    const UChar* plural = ucurr_getPluralName(iso, "en", &isChoice, "other", &length, &status);
    const QString englishPlural = U_SUCCESS(status) ? fromUChars(plural, length) : englishName;

    status = U_ZERO_ERROR;
    const UChar* symbolChars =
        ucurr_getName(iso, home.constData(), UCURR_SYMBOL_NAME, &isChoice, &length, &status);
    const QString rawSymbol = U_SUCCESS(status) ? fromUChars(symbolChars, length) : code;

    UErrorCode digitsStatus = U_ZERO_ERROR;
    const int digits = ucurr_getDefaultFractionDigits(iso, &digitsStatus);

    QString decimalSeparator = ".";
    QString thousandsSeparator = ",";
    bool symbolOnLeft = true;
    bool spaceBetween = false;
    status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, decltype(&unum_close)> format(
        unum_open(UNUM_CURRENCY, nullptr, 0, home.constData(), nullptr, &status), &unum_close);
    if (U_SUCCESS(status)) {
      UChar buffer[kBufferSize];
      status = U_ZERO_ERROR;
      length = unum_getSymbol(format.get(), UNUM_MONETARY_SEPARATOR_SYMBOL, buffer, kBufferSize,
                              &status);
      if (U_SUCCESS(status)) decimalSeparator = fromUChars(buffer, length);
      status = U_ZERO_ERROR;
      length = unum_getSymbol(format.get(), UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL, buffer,
                              kBufferSize, &status);
      if (U_SUCCESS(status)) thousandsSeparator = fromUChars(buffer, length);

      status = U_ZERO_ERROR;
      const int32_t written = unum_formatDoubleCurrency(format.get(), 1234.5, const_cast<UChar*>(iso),
                                                        buffer, kBufferSize, nullptr, &status);
      if (U_SUCCESS(status)) readLayout(fromUChars(buffer, written), rawSymbol, symbolOnLeft,
                                        spaceBetween);
    }
    return QuitterCurrency(code, englishName, englishPlural, withoutBidiMarks(rawSymbol),
                           U_SUCCESS(digitsStatus) ? digits : 2, decimalSeparator, thousandsSeparator,
                           symbolOnLeft, spaceBetween);
  }

 private:
  QByteArray homeLocale(const QString& code) const {
    const QStringList regions = m_regionsOfCurrency.value(code);
    const QString prefix = code.left(2);
    return likelyLocaleOfRegion(regions.contains(prefix) ? prefix : regions.first());
  }

  // Where the symbol stands in a formatted sample and whether blank space parts it from the
  // digits.
  static void readLayout(const QString& sample, const QString& symbol, bool& onLeft,
                         bool& spaceBetween) {
    const qsizetype symbolAt = sample.indexOf(symbol);
    qsizetype firstDigit = -1;
    qsizetype lastDigit = -1;
    for (qsizetype i = 0; i < sample.size(); ++i) {
      if (sample.at(i).isDigit()) {
        if (firstDigit < 0) firstDigit = i;
        lastDigit = i;
      }
    }
    if (symbolAt < 0 || firstDigit < 0) return;
    onLeft = symbolAt < firstDigit;
    const qsizetype from = onLeft ? symbolAt + symbol.size() : lastDigit + 1;
    const qsizetype to = onLeft ? firstDigit : symbolAt;
    spaceBetween = false;
    for (qsizetype i = from; i < to; ++i) {
      if (isSpace(sample.at(i))) spaceBetween = true;
    }
  }

  QHash<QString, QStringList> m_regionsOfCurrency;
};

struct Catalogue {
  QList<QuitterCurrency> all;
  QHash<QString, qsizetype> indexOfCode;
};

const Catalogue& catalogue() {
  static const Catalogue built = [] {
    Catalogue result;
    const Builder builder;
    for (const QString& code : builder.codes()) {
      result.indexOfCode.insert(code, result.all.size());
      result.all.append(builder.build(code));
    }
    return result;
  }();
  return built;
}

}  // namespace

const QList<QuitterCurrency>& IsoCurrencyList::all() { return catalogue().all; }

std::optional<QuitterCurrency> IsoCurrencyList::find(const QString& code) {
  const Catalogue& list = catalogue();
  const auto it = list.indexOfCode.constFind(code);
  if (it == list.indexOfCode.constEnd()) return std::nullopt;
  return list.all.at(*it);
}
