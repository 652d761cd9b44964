#include "common/l10n/message_catalogue.h"

#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <QList>

struct MessageCatalogue::Rules {
  std::unique_ptr<icu::PluralRules> plural;
  icu::number::LocalizedNumberFormatter plain;
  icu::number::LocalizedNumberFormatter grouped;
};

namespace {

QString assemble(std::u16string_view pattern, const QList<QStringView>& args) {
  QString result;
  result.reserve(qsizetype(pattern.size()) + 32);
  for (char16_t unit : pattern) {
    if (unit >= 1 && unit <= 6) {
      const auto index = qsizetype(unit - 1);
      if (index < args.size()) result += args[index];
    } else {
      result += QChar(unit);
    }
  }
  return result;
}

bool present(std::u16string_view form) { return form.data() != nullptr; }

// The count that ICU's rules judge in place of the catalogue's own. ICU reads a count by its
// absolute value, while the catalogue's rules read the signed count with remainders that are
// never negative (-1 mod 10 is 9): a negative count meets no relation but a remainder one. A
// large positive count with the same remainders meets exactly the same relations, since the
// rules compare plain values only with small ranges and take remainders of at most 10^6. The
// same stand-in keeps a count beyond 2^53 exact, where ICU's double operands would round.
qint64 pluralRulesOperand(qint64 count) {
  constexpr qint64 kExactLimit = 1'000'000'000'000'000;
  constexpr qint64 kStandInBase = 1'000'000'000'000;
  if (count >= 0 && count < kExactLimit) return count;
  const qint64 remainder = (count % kStandInBase + kStandInBase) % kStandInBase;
  return kStandInBase + remainder;
}

QString fromUnicode(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace

MessageCatalogue::MessageCatalogue(const QString& localeName, const MessageTable& table)
    : m_localeName(localeName), m_table(&table) {}

MessageCatalogue::~MessageCatalogue() = default;

QString MessageCatalogue::text(int index) const {
  const std::u16string_view text = m_table->texts[index];
  return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

QString MessageCatalogue::format(int index, std::initializer_list<QStringView> args) const {
  return assemble(m_table->texts[index], QList<QStringView>(args));
}

QString MessageCatalogue::plural(int index, qint64 count, int countPosition, CountStyle style,
                                 std::initializer_list<QStringView> args) const {
  QString countText;
  if (style == CountStyle::grouped) {
    UErrorCode status = U_ZERO_ERROR;
    countText = fromUnicode(rules().grouped.formatInt(count, status).toString(status));
    if (U_FAILURE(status)) countText = QString::number(count);
  } else {
    countText = QString::number(count);
  }
  QList<QStringView> values(args);
  if (countPosition < values.size()) values[countPosition] = countText;
  return assemble(selectForm(m_table->plurals[index], count), values);
}

std::u16string_view MessageCatalogue::selectForm(const PluralForms& forms, qint64 count) const {
  if (count == 0 && present(forms.zero)) return forms.zero;
  if (count == 1 && present(forms.one)) return forms.one;
  if (count == 2 && present(forms.two)) return forms.two;

  const Rules& r = rules();
  icu::UnicodeString category(u"other");
  if (r.plural) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::FormattedNumber number = r.plain.formatInt(pluralRulesOperand(count), status);
    const icu::UnicodeString selected = r.plural->select(number, status);
    if (U_SUCCESS(status)) category = selected;
  }
  if (category == u"zero" && present(forms.zero)) return forms.zero;
  if (category == u"one" && present(forms.one)) return forms.one;
  if (category == u"two") {
    if (present(forms.two)) return forms.two;
    if (present(forms.few)) return forms.few;
  }
  if (category == u"few" && present(forms.few)) return forms.few;
  if (category == u"many" && present(forms.many)) return forms.many;
  return forms.other;
}

const MessageCatalogue::Rules& MessageCatalogue::rules() const {
  std::call_once(m_rulesOnce, [this] {
    const QByteArray name = m_localeName.toLatin1();
    icu::Locale locale(name.constData());
    UErrorCode status = U_ZERO_ERROR;
    auto rules = std::make_unique<Rules>();
    rules->plural.reset(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status)) rules->plural.reset();
    rules->plain = icu::number::NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_OFF);
    // Digits 0-9 in every locale; the locale's grouping even below its minimum grouping digits.
    icu::Locale latinDigits(locale);
    status = U_ZERO_ERROR;
    latinDigits.setKeywordValue("numbers", "latn", status);
    rules->grouped =
        icu::number::NumberFormatter::withLocale(latinDigits).grouping(UNUM_GROUPING_ON_ALIGNED);
    m_rules = std::move(rules);
  });
  return *m_rules;
}
