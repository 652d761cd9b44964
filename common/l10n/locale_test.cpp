#include "common/l10n/locale.h"

#include <gtest/gtest.h>

namespace {

struct CanonicalCase {
  Locale locale;
  const char* language;
  const char* country;
};

void PrintTo(const CanonicalCase& c, std::ostream* os) { *os << c.locale.toString().toStdString(); }

class LocaleCanonicalTest : public testing::TestWithParam<CanonicalCase> {};

TEST_P(LocaleCanonicalTest, ReplacesDeprecatedSubtagsOnly) {
  EXPECT_EQ(GetParam().locale.canonicalLanguageCode(), QString::fromUtf8(GetParam().language));
  EXPECT_EQ(GetParam().locale.canonicalCountryCode(), QString::fromUtf8(GetParam().country));
}

INSTANTIATE_TEST_SUITE_P(
    Subtags, LocaleCanonicalTest,
    testing::Values(CanonicalCase{{"iw", "", "IL"}, "he", "IL"}, CanonicalCase{{"in", "", ""}, "id", ""},
                    CanonicalCase{{"mo", "", ""}, "ro", ""}, CanonicalCase{{"ji", "", ""}, "yi", ""},
                    CanonicalCase{{"jw", "", ""}, "jv", ""}, CanonicalCase{{"de", "", "DD"}, "de", "DE"},
                    CanonicalCase{{"fr", "", "FX"}, "fr", "FR"}, CanonicalCase{{"my", "", "BU"}, "my", "MM"},
                    CanonicalCase{{"pt", "", "TP"}, "pt", "TL"}, CanonicalCase{{"ar", "", "YD"}, "ar", "YE"},
                    CanonicalCase{{"fr", "", "ZR"}, "fr", "CD"},
                    // Case is kept and compared exactly.
                    CanonicalCase{{"IW", "", "zr"}, "IW", "zr"}, CanonicalCase{{"PT", "", "br"}, "PT", "br"}));

TEST(LocaleTest, TextFormsJoinThePresentParts) {
  const Locale full{"zh", "Hans", "CN"};
  EXPECT_EQ(full.toString(), "zh_Hans_CN");
  EXPECT_EQ(full.toLanguageTag(), "zh-Hans-CN");
  EXPECT_EQ((Locale{"pt", "", "BR"}).toString(), "pt_BR");
  EXPECT_EQ((Locale{"sv", "", ""}).toString(), "sv");
}

}  // namespace
