#include "common/l10n/locale_resolution.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale_x.h"

namespace {

struct ResolutionCase {
  const char* name;
  QList<Locale> preferred;
  Locale expected;
};

void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

class ResolveAppLocaleTest : public testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolveAppLocaleTest, ResolvesAgainstTheSupportedLocales) {
  EXPECT_EQ(resolveAppLocale(GetParam().preferred, AppLocalizations::supportedLocales()).toString(),
            GetParam().expected.toString());
}

const Locale en{"en", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Preferences, ResolveAppLocaleTest,
    testing::Values(
        ResolutionCase{"none", {}, en},
        ResolutionCase{"exact_regional", {{"pt", "", "BR"}}, {"pt", "", "BR"}},
        ResolutionCase{"english_with_country", {{"en", "", "US"}}, en},
        ResolutionCase{"language_without_its_variant", {{"pt", "", "PT"}}, {"pt", "", ""}},
        ResolutionCase{"script_and_country", {{"zh", "Hant", "TW"}}, {"zh", "", "TW"}},
        ResolutionCase{"simplified_china", {{"zh", "Hans", "CN"}}, {"zh", "", ""}},
        ResolutionCase{"unsupported_in_brazil", {{"xx", "", "BR"}}, {"pt", "", "BR"}},
        ResolutionCase{"unsupported_in_hong_kong", {{"sv", "", "HK"}}, {"zh", "", "HK"}},
        ResolutionCase{"unsupported_in_taiwan", {{"sv", "", "TW"}}, {"zh", "", "TW"}},
        ResolutionCase{"unsupported_elsewhere", {{"sv", "", "SE"}, {"fi", "", ""}}, en},
        // The first locale's language match waits one step when the next has the same language.
        ResolutionCase{"same_language_twice", {{"de", "", "AT"}, {"de", "", "DE"}}, {"de", "", ""}},
        ResolutionCase{"first_language_wins", {{"fr", "", "CA"}, {"en", "", "US"}}, {"fr", "", ""}},
        // A later language match beats an earlier country-only match.
        ResolutionCase{"language_beats_country", {{"sv", "", "BR"}, {"it", "", ""}}, {"it", "", ""}},
        // The exact match returns the preferred locale itself, deprecated code included.
        ResolutionCase{"deprecated_hebrew", {{"iw", "", ""}}, {"iw", "", ""}},
        ResolutionCase{"case_is_kept", {LocaleX::fromString("PT_br")}, en}),
    [](const testing::TestParamInfo<ResolutionCase>& info) { return info.param.name; });

TEST(ResolveAppLocaleTest, EnglishLeadsEvenWhenListedLater) {
  const QList<Locale> supported{{"de", "", ""}, {"en", "", ""}};
  EXPECT_EQ(resolveAppLocale({}, supported).toString(), "en");
  EXPECT_EQ(resolveAppLocale({{"sv", "", ""}}, supported).toString(), "en");
}

}  // namespace
