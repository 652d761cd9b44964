#include "common/infrastructure/locale/current_locale.h"

#include "testing/common/app_language_test.h"

namespace {

class CurrentLocaleTest : public AppLanguageTest {};

struct LanguageCase {
  std::optional<QString> chosen;
  QString device;
  QString code;
  Locale locale;
};

TEST_F(CurrentLocaleTest, AppLocaleFollowsTheChoiceElseTheDevice) {
  const LanguageCase cases[] = {
      {std::nullopt, "de_AT", "de", Locale{"de", "", "AT"}},
      {std::nullopt, "pt_BR", "pt", Locale{"pt", "", "BR"}},
      {std::nullopt, "fr", "fr", Locale{"fr", "", ""}},
      // Further parts of the device's name are ignored; the second one is taken as the country.
      {std::nullopt, "sr_Latn_RS", "sr", Locale{"sr", "", "Latn"}},
      {QString("zh_Hans"), "de_AT", "zh", Locale{"zh", "Hans", ""}},
      {QString("pt_BR"), "de_AT", "pt", Locale{"pt", "", "BR"}},
      {QString("zh"), "en_US", "zh", Locale{"zh", "Hans", "CN"}},
      {QString("en"), "de_DE", "en", Locale{"en", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.value_or("(device)").toStdString() + " / " + c.device.toStdString());
    setAppLanguage(c.chosen);
    setDeviceLocale(c.device);
    EXPECT_EQ(CurrentLocale().getAppLocaleCode(), c.code);
    EXPECT_EQ(CurrentLocale().getAppLocale(), c.locale);
  }
}

TEST_F(CurrentLocaleTest, ALanguageChangeAppliesToTheNextCall) {
  const CurrentLocale locale;
  setAppLanguage(QString("de"));
  EXPECT_EQ(locale.getDecimalSeparator(), ",");
  setAppLanguage(QString("en"));
  EXPECT_EQ(locale.getDecimalSeparator(), ".");
}

struct SeparatorCase {
  std::optional<QString> chosen;
  QString device;
  QString decimal;
  QString thousands;
};

TEST_F(CurrentLocaleTest, SeparatorsFollowTheAppLanguage) {
  const SeparatorCase cases[] = {
      {std::nullopt, "de_AT", ",", "."},
      {std::nullopt, "en_US", ".", ","},
      // The device's own region does not override the app language that reads numbers back.
      {QString("en"), "de_DE", ".", ","},
      {QString("de"), "en_US", ",", "."},
      // A grouping space or apostrophe still derives the thousands separator from the decimal.
      {QString("fr"), "en_US", ",", "."},
      {QString("ar"), "en_US", ".", ","},
      {QString("hi"), "en_US", ".", ","},
      // A language the locale data do not know reads like English.
      {std::nullopt, "C", ".", ","},
      {std::nullopt, "xx_YY", ".", ","},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.value_or("(device)").toStdString() + " / " + c.device.toStdString());
    setAppLanguage(c.chosen);
    setDeviceLocale(c.device);
    const CurrentLocale locale;
    EXPECT_EQ(locale.getDecimalSeparator(), c.decimal);
    EXPECT_EQ(locale.getThousandSeparator(), c.thousands);
    EXPECT_EQ(locale.usesDotAsDecimalSeparator(), c.decimal == ".");
  }
}

TEST_F(CurrentLocaleTest, ATypedNumberReadsBackWithTheSeparatorTheFieldOffers) {
  for (const QString device : {"de_DE", "en_US", "fr_FR"}) {
    for (const QString language : {"en", "de", "fr", "hi"}) {
      SCOPED_TRACE((device + " / " + language).toStdString());
      setDeviceLocale(device);
      setAppLanguage(language);
      const CurrentLocale locale;
      const QString typed = "1" + locale.getDecimalSeparator() + "5";
      EXPECT_EQ(locale.getNumberFormatDecimalPattern().parse(typed), 1.5);
    }
  }
}

struct FormatCase {
  QString language;
  double value;
  QString plain;          // getNumberFormat
  QString decimalPattern; // getNumberFormatDecimalPattern
  QString compact;        // getNumberFormatCompact; empty: not checked
};

TEST_F(CurrentLocaleTest, NumberFormatsOfTheAppLanguage) {
  const FormatCase cases[] = {
      {"en", 1234567.891, "1,234,567.891", "1,234,567.891", "1.2M"},
      {"en", 250000, "250,000", "250,000", "250K"},
      {"en", 0.1235, "0.124", "0.124", ""},
      {"de", 1234567.891, "1.234.567,891", "1.234.567,891", "1,2\u00A0Mio."},
      // The plain format groups by three; the locale's own pattern groups the Indian way.
      {"hi", 1234567.891, "1,234,567.891", "12,34,567.891", "12\u00A0लाख"},
      // Digits 0 to 9 in every language; compact units follow a no-break space.
      {"ar", 1234567.5, "1,234,567.5", "1,234,567.5", "1.2\u00A0مليون"},
      {"fa", 1234.5, "1,234.5", "1,234.5", ""},
      {"bn", 1234.5, "1,234.5", "1,234.5", ""},
      // Halves go away from zero (ICU's own default would round them to even).
      {"en", 0.0625, "0.063", "0.063", ""},
      {"en", -2.0625, "-2.063", "-2.063", ""},
      {"en", 1250000, "1,250,000", "1,250,000", "1.3M"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString() + " " + std::to_string(c.value));
    setAppLanguage(c.language);
    const CurrentLocale locale;
    EXPECT_EQ(locale.getNumberFormat().format(c.value), c.plain);
    EXPECT_EQ(locale.getNumberFormatDecimalPattern().format(c.value), c.decimalPattern);
    if (!c.compact.isEmpty()) {
      EXPECT_EQ(locale.getNumberFormatCompact().format(c.value), c.compact);
    }
  }
}

TEST_F(CurrentLocaleTest, ZeroIsWrittenInTheAppLanguage) {
  for (const QString language : {"en", "de", "ar", "hi"}) {
    setAppLanguage(language);
    EXPECT_EQ(CurrentLocale().getStringValueOfZero(), "0") << language.toStdString();
  }
}

}  // namespace
