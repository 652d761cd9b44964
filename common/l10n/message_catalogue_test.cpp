#include "common/l10n/message_catalogue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One text message ("\1 and \2") and plural messages over the count (parameter 0).
constexpr std::u16string_view kTableTexts[] = {u"Plain text", u"\u0002 before \u0001"};
constexpr PluralForms kPlurals[] = {
    // Every category.
    {u"zero", u"one", u"two", u"few \u0001", u"many \u0001", u"other \u0001"},
    // Only one and other, the count as the first parameter, a second parameter after it.
    {{}, u"a single one \u0002", {}, {}, {}, u"\u0001 of them \u0002"},
    // Few and other, no two form.
    {{}, {}, {}, u"few \u0001", {}, u"other \u0001"},
};
const MessageTable kTable{kTableTexts, kPlurals};

TEST(MessageCatalogueTest, PlainTextIsHandedOutAsIs) {
  const MessageCatalogue catalogue("en", kTable);
  EXPECT_EQ(catalogue.text(0), "Plain text");
  EXPECT_EQ(catalogue.localeName(), "en");
}

TEST(MessageCatalogueTest, ParametersGoWhereTheTextPlacesThem) {
  const MessageCatalogue catalogue("en", kTable);
  EXPECT_EQ(catalogue.format(1, {u"first", u"second"}), "second before first");
}

struct PluralCase {
  const char* localeName;
  int message;
  qint64 count;
  const char* expected;
};

void PrintTo(const PluralCase& c, std::ostream* os) {
  *os << c.localeName << " #" << c.message << " " << c.count;
}

class MessageCataloguePluralTest : public testing::TestWithParam<PluralCase> {};

TEST_P(MessageCataloguePluralTest, ChoosesTheFormByTheCataloguesOwnLocale) {
  const PluralCase& c = GetParam();
  const MessageCatalogue catalogue(QString::fromUtf8(c.localeName), kTable);
  EXPECT_EQ(catalogue.plural(c.message, c.count, 0, CountStyle::plain, {{}, u"x"}),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MessageCataloguePluralTest,
    testing::Values(
        // Exact 0, 1 and 2 take their forms when present, whatever the locale's category.
        PluralCase{"en", 0, 0, "zero"}, PluralCase{"en", 0, 1, "one"}, PluralCase{"en", 0, 2, "two"},
        PluralCase{"en", 0, 3, "other 3"},
        // Arabic: few for 3-10 (mod 100), many for 11-99, other for 100-102; 102 is not two.
        PluralCase{"ar", 0, 3, "few 3"}, PluralCase{"ar", 0, 10, "few 10"},
        PluralCase{"ar", 0, 11, "many 11"}, PluralCase{"ar", 0, 99, "many 99"},
        PluralCase{"ar", 0, 100, "other 100"}, PluralCase{"ar", 0, 102, "other 102"},
        PluralCase{"ar", 0, 103, "few 103"}, PluralCase{"ar", 0, 111, "many 111"},
        // Czech: few for 2-4, other from 5.
        PluralCase{"cs", 2, 3, "few 3"}, PluralCase{"cs", 2, 5, "other 5"},
        // Russian 21 is one; without a one form the other form answers.
        PluralCase{"ru", 2, 21, "other 21"}, PluralCase{"ru", 1, 21, "a single one x"},
        PluralCase{"ru", 0, 21, "one"}, PluralCase{"ru", 0, 22, "few 22"},
        PluralCase{"ru", 0, 25, "many 25"}, PluralCase{"ru", 0, 111, "many 111"},
        // Hebrew two is only for 2; an absent two falls back to few.
        PluralCase{"he", 2, 2, "few 2"}, PluralCase{"he", 0, 20, "other 20"},
        // English 0 is other when no zero form exists; Portuguese 0 is one.
        PluralCase{"en", 1, 0, "0 of them x"}, PluralCase{"pt", 1, 0, "a single one x"},
        PluralCase{"pt", 1, 1000000, "1000000 of them x"},
        // Negative counts: the rules read the signed count, whose remainders are never
        // negative (-1 mod 10 is 9, -1 mod 100 is 99), so no "n = 1" or "n in 3..10" holds.
        PluralCase{"en", 1, -1, "-1 of them x"}, PluralCase{"en", 1, -2, "-2 of them x"},
        PluralCase{"en", 0, -1, "other -1"},
        PluralCase{"ar", 0, -1, "many -1"}, PluralCase{"ar", 0, -2, "many -2"},
        PluralCase{"ar", 0, -97, "few -97"}, PluralCase{"ar", 0, -100, "other -100"},
        PluralCase{"ar", 0, -189, "many -189"},
        PluralCase{"ru", 0, -1, "many -1"}, PluralCase{"ru", 0, -9, "one"},
        PluralCase{"ru", 0, -22, "many -22"}, PluralCase{"ru", 0, -8, "few -8"},
        PluralCase{"ru", 0, -11, "many -11"}, PluralCase{"ru", 0, -89, "many -89"},
        PluralCase{"fr", 0, -1, "other -1"}, PluralCase{"fr", 0, -2, "other -2"},
        PluralCase{"fr", 0, -1000000, "many -1000000"},
        PluralCase{"fr", 0, std::numeric_limits<qint64>::min(), "other -9223372036854775808"},
        PluralCase{"pt", 1, -1, "-1 of them x"}, PluralCase{"hi", 0, -1, "other -1"},
        PluralCase{"pl", 0, -1, "many -1"}, PluralCase{"pl", 0, -3, "many -3"},
        PluralCase{"pl", 0, -8, "few -8"}, PluralCase{"he", 0, -2, "other -2"},
        // 64-bit counts keep every digit.
        PluralCase{"en", 1, 9007199254740993, "9007199254740993 of them x"},
        // 2^53 + 9 ends in 01 and is one in Russian only when read exactly: a double reads a
        // neighbour ending in 00 or 02.
        PluralCase{"ru", 0, 9007199254741001, "one"},
        PluralCase{"ru", 0, 9007199254741012, "many 9007199254741012"},
        PluralCase{"fr", 0, 9007199254000000, "many 9007199254000000"},
        PluralCase{"fr", 0, 9007199254000001, "other 9007199254000001"},
        PluralCase{"ru", 0, 9223372036854775807, "many 9223372036854775807"}));

struct GroupedCase {
  const char* localeName;
  qint64 count;
  const char* expected;
};

void PrintTo(const GroupedCase& c, std::ostream* os) { *os << c.localeName << " " << c.count; }

class MessageCatalogueGroupedCountTest : public testing::TestWithParam<GroupedCase> {};

TEST_P(MessageCatalogueGroupedCountTest, GroupsTheCountWithLatinDigits) {
  const GroupedCase& c = GetParam();
  const MessageCatalogue catalogue(QString::fromUtf8(c.localeName), kTable);
  EXPECT_EQ(catalogue.plural(1, c.count, 0, CountStyle::grouped, {{}, u"x"}),
            QString::fromUtf8(c.expected) + " of them x");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MessageCatalogueGroupedCountTest,
    testing::Values(GroupedCase{"en", 1200, "1,200"}, GroupedCase{"en", 999, "999"},
                    GroupedCase{"ar", 1500, "1,500"}, GroupedCase{"ar", 1234567, "1,234,567"},
                    GroupedCase{"hi", 1234567, "12,34,567"}, GroupedCase{"el", 1500, "1.500"},
                    // Grouped even below the locale's minimum grouping digits.
                    GroupedCase{"es", 1000, "1.000"}, GroupedCase{"pl", 1000, "1\u00a0000"},
                    GroupedCase{"fr", 1500, "1\u202f500"}, GroupedCase{"hu", 1500, "1\u00a0500"}));

}  // namespace
