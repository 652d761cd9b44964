#include "common/l10n/locale_x.h"

#include <gtest/gtest.h>

namespace {

struct FromStringCase {
  const char* code;
  Locale expected;
};

void PrintTo(const FromStringCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

class LocaleXFromStringTest : public testing::TestWithParam<FromStringCase> {};

TEST_P(LocaleXFromStringTest, SplitsIntoLanguageScriptAndCountry) {
  EXPECT_EQ(LocaleX::fromString(QString::fromUtf8(GetParam().code)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LocaleXFromStringTest,
    testing::Values(FromStringCase{"pt_BR", {"pt", "", "BR"}}, FromStringCase{"pt-BR", {"pt", "", "BR"}},
                    FromStringCase{"zh_Hans", {"zh", "Hans", ""}},
                    FromStringCase{"zh-Hant-TW", {"zh", "Hant", "TW"}},
                    FromStringCase{"zh_Hant-TW", {"zh", "Hant", "TW"}}, FromStringCase{"en", {"en", "", ""}},
                    // Not a script: all small letters, so it is the country.
                    FromStringCase{"sr_latn", {"sr", "", "latn"}},
                    FromStringCase{"sr_LATN", {"sr", "", "LATN"}},
                    // Three parts: script and country without any test of their form.
                    FromStringCase{"ab_cd_ef", {"ab", "cd", "ef"}},
                    FromStringCase{"en_US_POSIX_x", {"en", "", ""}},
                    FromStringCase{"PT_br", {"PT", "", "br"}}, FromStringCase{"", {"", "", ""}},
                    // Four characters without letters count as a script.
                    FromStringCase{"de_1996", {"de", "1996", ""}}));

struct ScriptCase {
  const char* part;
  bool isScript;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << '"' << c.part << '"'; }

class LocaleXScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(LocaleXScriptTest, RecognisesScriptCodes) {
  EXPECT_EQ(LocaleX::isScriptCode(QString::fromUtf8(GetParam().part)), GetParam().isScript)
      << GetParam().part;
}

INSTANTIATE_TEST_SUITE_P(Parts, LocaleXScriptTest,
                         testing::Values(ScriptCase{"Hans", true}, ScriptCase{"Hant", true},
                                         ScriptCase{"HANS", false}, ScriptCase{"hans", false},
                                         ScriptCase{"Han", false}, ScriptCase{"Hanss", false},
                                         ScriptCase{"1234", true}, ScriptCase{"", false}));

}  // namespace
