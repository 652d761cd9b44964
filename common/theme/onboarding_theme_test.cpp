#include "common/theme/onboarding_theme.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/fonts/fonts.h"
#include "testing/common/app_language_test.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"
#include "common/theme/dark_mode_checker.h"
#include "common/theme/onboarding_answer.h"
#include "common/theme/onboarding_title.h"
#include "platform/service_registry.h"

namespace {

class OnboardingThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    m_scope.setTheme(std::make_shared<AppThemeData>(appThemeLight()));
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }
  AppScope m_scope;
};

TEST_F(OnboardingThemeTest, ReplacesFourSlotsKeepingOnlyTheirColour) {
  auto* inner = new QLabel;
  auto* onboarding = new OnboardingTheme(inner, &m_scope);
  const AppTextTheme& t = AppThemeData::of(inner).textTheme;
  const AppTextTheme& ambient = AppThemeData::of(&m_scope).textTheme;
  EXPECT_EQ(t.bodyLarge.size, 24);
  EXPECT_EQ(t.bodyLarge.weight, 500);
  EXPECT_FALSE(t.bodyLarge.height.has_value());
  EXPECT_FALSE(t.bodyLarge.letterSpacing.has_value());
  EXPECT_FALSE(t.bodyLarge.family.has_value());
  EXPECT_EQ(t.bodyLarge.color, ambient.bodyLarge.color);
  EXPECT_EQ(t.titleLarge.family, QStringLiteral("Poppins"));
  EXPECT_EQ(t.titleLarge.size, 26);
  EXPECT_EQ(t.titleLarge.weight, 700);
  EXPECT_DOUBLE_EQ(*t.titleLarge.height, 1.28);
  EXPECT_EQ(t.bodyMedium.size, 14);
  EXPECT_EQ(t.bodySmall.size, 12);
  EXPECT_EQ(t.bodySmall.weight, 400);
  // The other slots are the ambient ones.
  EXPECT_EQ(t.labelLarge, ambient.labelLarge);
  EXPECT_EQ(t.titleMedium, ambient.titleMedium);

  m_scope.setTheme(std::make_shared<AppThemeData>(appThemeDark()));
  EXPECT_TRUE(isDarkMode(inner));
  EXPECT_EQ(AppThemeData::of(inner).textTheme.bodyLarge.color->rgba(), 0xDEFFFFFFu);
  EXPECT_EQ(AppThemeData::of(onboarding).textTheme.bodyLarge.size, 24);
}

TEST_F(OnboardingThemeTest, TitleAndAnswerTakeTheirStyleAndFollowTheTheme) {
  ASSERT_TRUE(Fonts::registerAppFonts());
  auto* title = new OnboardingTitle("When did you quit?", &m_scope);
  auto* answer = new OnboardingAnswer("12", &m_scope);
  EXPECT_EQ(title->font().pixelSize(), 26);
  EXPECT_EQ(title->font().weight(), QFont::Bold);
  EXPECT_EQ(QFontInfo(title->font()).family(), "Poppins");
  EXPECT_EQ(title->alignment(), Qt::AlignCenter);
  EXPECT_EQ(answer->font().pixelSize(), 24);
  EXPECT_EQ(answer->font().weight(), QFont::Medium);
  EXPECT_EQ(title->palette().color(QPalette::WindowText).rgba(), 0xFF191D21u);
  m_scope.setTheme(std::make_shared<AppThemeData>(appThemeDark()));
  EXPECT_EQ(title->palette().color(QPalette::WindowText).rgba(), 0xDEFFFFFFu);
  EXPECT_EQ(answer->palette().color(QPalette::WindowText).rgba(), 0xDEFFFFFFu);
  // Greek has no brand family: the size and weight stay.
  AppLanguageServices language;
  language.setAppLanguage(QString("el"));
  OnboardingTitle greek("Πότε;", &m_scope);
  EXPECT_NE(QFontInfo(greek.font()).family(), "Poppins");
  EXPECT_EQ(greek.font().pixelSize(), 26);
}

}  // namespace
