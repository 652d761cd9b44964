#include "common/theme/app_theme_mode.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/generated/app_localizations_en.h"

namespace {

TEST(AppThemeDisplayTextTest, NamesEachChoiceFromTheCatalogue) {
  const AppLocalizationsEn en;
  EXPECT_EQ(getDisplayText(AppTheme::system, en), "System default");
  EXPECT_EQ(getDisplayText(AppTheme::light, en), "Light");
  EXPECT_EQ(getDisplayText(AppTheme::dark, en), "Dark");
}

TEST(AppThemeDisplayTextTest, ValueOutsideTheEnumerationIsAnError) {
  const AppLocalizationsEn en;
  try {
    getDisplayText(static_cast<AppTheme>(3), en);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown app theme");
  }
}

}  // namespace
