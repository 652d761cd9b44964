#include "common/theme/app_feature_colors.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"
#include "common/theme/theme_override.h"
#include "platform/service_registry.h"

namespace {

using Token = QColor (*)(const QWidget*);

struct TokenCase {
  const char* name;
  Token token;
  QRgb dark;
  QRgb light;
};

// By name: the bytes of the case hold addresses, which differ from run to run.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class FeatureColorsTest : public ::testing::TestWithParam<TokenCase> {
 protected:
  void SetUp() override { ServiceRegistry::instance().reset(); }
  QColor valueIn(bool dark) {
    m_scope.setTheme(std::make_shared<AppThemeData>(dark ? appThemeDark() : appThemeLight()));
    return GetParam().token(m_label);
  }
  AppScope m_scope;
  QLabel* m_label = new QLabel(&m_scope);
};

TEST_P(FeatureColorsTest, PicksTheValueOfTheMode) {
  EXPECT_EQ(valueIn(true).rgba(), GetParam().dark);
  EXPECT_EQ(valueIn(false).rgba(), GetParam().light);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, FeatureColorsTest,
    ::testing::Values(
        TokenCase{"primaryText", primaryTextAdaptive, 0xDEFFFFFF, 0xFF191D21},
        TokenCase{"secondaryText", secondaryTextAdaptive, 0x99FFFFFF, 0xFF616161},
        TokenCase{"stroke", strokeAdaptive, 0xFF383838, 0xFFDBDBDB},
        // The reverse of the components' accent green.
        TokenCase{"interactive", interactiveBackgroundColor, 0xFF2EA86D, 0xFF52D094},
        // Light: the scaffold background of the app's light theme.
        TokenCase{"homeRow", homeRowBackground, 0xFF1E1E1E, 0xFFFFFFFF},
        TokenCase{"homeRowHover", homeRowBackgroundOnHover, 0xFF383838, 0x4452D094},
        TokenCase{"dismissFg", adminReportsDismissForeground, 0xFF52D094, 0xFF24285B},
        TokenCase{"informationFg", adminReportsInformationForeground, 0xFF61AFFF, 0xFF24285B},
        TokenCase{"messageOptions", communityMessageOptionsIcon, 0x99FFFFFF, 0x99000000},
        TokenCase{"reason", adminReportsReasonBackground, 0xFF3D371E, 0xFFFFF8D6},
        TokenCase{"dismissBg", adminReportsDismissBackground, 0xFF283730, 0xFFE5F8EF},
        TokenCase{"reporterHistory", adminReportsReporterHistoryBackground, 0xFF2D3B4A,
                  0xFFDBEDFF},
        TokenCase{"informationBg", adminReportsInformationBackground, 0xFF2A333D, 0xFFEAF5FF}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeatureColorsTintTest, FollowsTheCardColourOfTheThemeThatApplies) {
  ServiceRegistry::instance().reset();
  AppScope scope;
  scope.setTheme(std::make_shared<AppThemeData>(appThemeLight()));
  auto* part = new ThemeOverride(&scope);
  auto* label = new QLabel(part);
  AppThemeData blackCards = appThemeLight();
  blackCards.cardColor = QColor(0xFF000000);
  part->setTheme(std::make_shared<AppThemeData>(blackCards));
  // #FFD200 at 16 % over black.
  EXPECT_EQ(adminReportsReasonBackground(label).rgba(), 0xFF292200u);
  EXPECT_EQ(homeRowBackground(label).rgba(), 0xFFFFFFFFu);
}

TEST(FeatureColorsTintTest, HeaderHistoryIsOneValueForBothThemes) {
  EXPECT_EQ(adminReportsHeaderHistoryBackground().rgba(), 0xFF2F4079u);
}

}  // namespace
