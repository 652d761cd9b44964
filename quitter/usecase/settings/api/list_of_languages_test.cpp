#include "quitter/usecase/settings/api/list_of_languages.h"

#include <gtest/gtest.h>

#include <QList>

#include "common/l10n/locale.h"
#include "testing/qt_printers.h"

namespace {

struct DisplayLanguageCase {
  Locale locale;
  std::optional<QString> name;
};

}  // namespace

// The regional forms, the short Japanese name, the table's own spelling for the app's languages,
// deprecated codes read as their successors, and none outside the table.
TEST(ListOfLanguagesTest, NamesALocaleInItsOwnLanguage) {
  const QList<DisplayLanguageCase> cases{
      {{"pt", {}, "BR"}, QStringLiteral("Português (Brasil)")},
      {{"pt", {}, {}}, QStringLiteral("Português (Portugal)")},
      {{"pt", {}, "PT"}, QStringLiteral("Português (Portugal)")},
      {{"ja", {}, {}}, QStringLiteral("日本語")},
      {{"zh", {}, {}}, QStringLiteral("简体中文")},
      {{"zh", {}, "CN"}, QStringLiteral("简体中文")},
      {{"zh", {}, "HK"}, QStringLiteral("廣東話")},
      {{"zh", {}, "TW"}, QStringLiteral("繁體中文")},
      {{"cs", {}, {}}, QStringLiteral("česky")},
      {{"ru", {}, {}}, QStringLiteral("русский язык")},
      {{"hi", {}, {}}, QStringLiteral("हिन्दी, हिंदी")},
      {{"de", {}, "AT"}, QStringLiteral("Deutsch")},
      {{"iw", {}, {}}, QStringLiteral("עברית")},
      {{"in", {}, {}}, QStringLiteral("Bahasa Indonesia")},
      {{"xx", {}, {}}, std::nullopt},
      {{"DE", {}, {}}, std::nullopt},
      {{"", {}, {}}, std::nullopt},
  };
  for (const DisplayLanguageCase& c : cases) {
    EXPECT_EQ(ListOfLanguages::getDisplayLanguage(c.locale), c.name) << c.locale.toString().toStdString();
  }
}

// Languages outside the app's own still have a name of their own.
TEST(ListOfLanguagesTest, EveryOtherListedLanguageHasANameOfItsOwn) {
  for (const char* code : {"ab", "sv", "fi", "el", "ka", "yo", "za", "bh"}) {
    const auto name = ListOfLanguages::nativeName(QString::fromLatin1(code));
    ASSERT_TRUE(name) << code;
    EXPECT_FALSE(name->isEmpty()) << code;
  }
  EXPECT_EQ(ListOfLanguages::nativeName("sv"), QStringLiteral("svenska"));
  EXPECT_EQ(ListOfLanguages::nativeName("fil"), std::nullopt);
}
