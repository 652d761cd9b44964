#include "common/generated/app_localizations.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <typeindex>

#include "common/generated/app_localizations_ar.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_he.h"
#include "common/generated/app_localizations_id.h"
#include "common/generated/app_localizations_pt.h"
#include "common/generated/app_localizations_ro.h"
#include "common/generated/app_localizations_zh.h"
#include "common/scope/app_scope.h"

namespace {

struct LookupCase {
  Locale locale;
  std::type_index type;
  const char* localeName;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.locale.toString().toStdString(); }

class LookupAppLocalizationsTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupAppLocalizationsTest, PicksTheCatalogueOfTheLocale) {
  const auto catalogue = lookupAppLocalizations(GetParam().locale);
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(std::type_index(typeid(*catalogue)), GetParam().type);
  EXPECT_EQ(catalogue->localeName(), QString::fromUtf8(GetParam().localeName));
  EXPECT_TRUE(AppLocalizations::isSupported(GetParam().locale));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LookupAppLocalizationsTest,
    testing::Values(LookupCase{{"iw", "", ""}, typeid(AppLocalizationsHe), "he"},
                    LookupCase{{"in", "", ""}, typeid(AppLocalizationsId), "id"},
                    LookupCase{{"mo", "", ""}, typeid(AppLocalizationsRo), "ro"},
                    LookupCase{{"pt", "", "BR"}, typeid(AppLocalizationsPtBr), "pt_BR"},
                    LookupCase{{"pt", "", "PT"}, typeid(AppLocalizationsPt), "pt"},
                    LookupCase{{"pt", "", ""}, typeid(AppLocalizationsPt), "pt"},
                    LookupCase{{"zh", "", "HK"}, typeid(AppLocalizationsZhHk), "zh_HK"},
                    LookupCase{{"zh", "Hant", "TW"}, typeid(AppLocalizationsZhTw), "zh_TW"},
                    LookupCase{{"zh", "Hant", ""}, typeid(AppLocalizationsZh), "zh"},
                    LookupCase{{"zh", "", "MO"}, typeid(AppLocalizationsZh), "zh"},
                    LookupCase{{"ar", "", "EG"}, typeid(AppLocalizationsAr), "ar"},
                    LookupCase{{"en", "", "US"}, typeid(AppLocalizationsEn), "en"}));

TEST(LookupAppLocalizationsTest, EverySupportedLocaleHasItsOwnLocaleName) {
  QStringList names;
  for (const Locale& locale : AppLocalizations::supportedLocales()) {
    names << lookupAppLocalizations(locale)->localeName();
  }
  EXPECT_EQ(names.join(' '),
            "ar ca cs da de el en es fr he hi hu id it ja ko nl pl pt pt_BR ro ru sk th tr uk vi zh "
            "zh_HK zh_TW");
}

TEST(LookupAppLocalizationsTest, UnsupportedLanguageRaisesTheFrameworkError) {
  for (const Locale& locale : {Locale{"sv", "", ""}, Locale{"sv", "", "SE"}, Locale{"PT", "", "br"}}) {
    EXPECT_FALSE(AppLocalizations::isSupported(locale));
    try {
      lookupAppLocalizations(locale);
      ADD_FAILURE() << "no error for " << locale.toString().toStdString();
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()),
                "AppLocalizations.delegate failed to load unsupported locale \"" + locale.toString() +
                    "\". This is likely an issue with the localizations generation tool. Please "
                    "file an issue on GitHub with a reproducible sample app and the gen-l10n "
                    "configuration that was used.");
    }
  }
}

TEST(AppLocalizationsOfTest, FindsTheCatalogueOfTheWidgetsScope) {
  AppScope scope;
  QWidget child(&scope);
  EXPECT_EQ(AppLocalizations::of(&child), nullptr);
  const auto catalogue = lookupAppLocalizations({"en", "", ""});
  scope.setLocalizations(catalogue.get());
  EXPECT_EQ(AppLocalizations::of(&child), catalogue.get());
  scope.setLocalizations(nullptr);
}

}  // namespace
