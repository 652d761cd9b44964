#include "common/theme/app_theme.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "testing/common/app_language_test.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/scope/app_scope.h"
#include "common/theme/dark_mode_checker.h"
#include "platform/service_registry.h"

namespace {

class AppThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    m_platform = std::make_shared<PlatformWrapper>();
    m_platform->overrideWrappedPlatform(WrappedPlatform::iOS);
    ServiceRegistry::instance().registerSingleton<PlatformWrapper>(m_platform);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }
  std::shared_ptr<PlatformWrapper> m_platform;
};

QRgb rgba(const QColor& c) { return c.rgba(); }

TEST_F(AppThemeTest, LightThemeColours) {
  const AppThemeData t = appThemeLight();
  EXPECT_EQ(t.brightness, Brightness::light);
  EXPECT_EQ(rgba(t.scaffoldBackgroundColor), 0xFFFFFFFFu);
  EXPECT_EQ(rgba(t.cardColor), 0xFFFFFFFFu);
  EXPECT_EQ(rgba(t.dialogBackgroundColor), 0xFFFFFFFFu);
  EXPECT_EQ(rgba(t.bottomSheetTheme.backgroundColor), 0xFFFFFFFFu);
  EXPECT_EQ(rgba(t.dividerColor), 0xFFF7F4F4u);
  EXPECT_EQ(rgba(t.splashColor), 0x6652D094u);
  EXPECT_EQ(rgba(t.inputDecorationTheme.borderColor), 0xFFDBDBDBu);
  EXPECT_EQ(rgba(t.inputDecorationTheme.enabledBorderColor), 0xFFDBDBDBu);
  EXPECT_EQ(rgba(t.inputDecorationTheme.focusedBorderColor), 0xFF2EA86Du);
  EXPECT_EQ(rgba(*t.inputDecorationTheme.labelStyle.color), 0xFF616161u);
  EXPECT_EQ(rgba(*t.inputDecorationTheme.floatingLabelStyle.color), 0xFF2EA86Du);
  EXPECT_EQ(rgba(t.tabBarTheme.unselectedLabelColor), 0xFF616161u);
  EXPECT_EQ(rgba(t.tabBarTheme.indicatorColor), 0xFF2EA86Du);
  EXPECT_EQ(rgba(*t.textTheme.bodyMedium.color), 0xFF191D21u);
}

TEST_F(AppThemeTest, DarkThemeColours) {
  const AppThemeData t = appThemeDark();
  EXPECT_EQ(t.brightness, Brightness::dark);
  EXPECT_EQ(rgba(t.cardColor), 0xFF222222u);
  EXPECT_EQ(rgba(t.dialogBackgroundColor), 0xFF222222u);
  EXPECT_EQ(rgba(t.datePickerBackgroundColor), 0xFF222222u);
  EXPECT_EQ(rgba(t.timePickerBackgroundColor), 0xFF222222u);
  EXPECT_EQ(rgba(t.dividerColor), 0xFF272727u);
  EXPECT_EQ(rgba(t.inputDecorationTheme.borderColor), 0xFF383838u);
  EXPECT_EQ(rgba(t.inputDecorationTheme.focusedBorderColor), 0xFF52D094u);
  EXPECT_EQ(rgba(*t.inputDecorationTheme.labelStyle.color), 0x99FFFFFFu);
  EXPECT_EQ(rgba(t.tabBarTheme.unselectedLabelColor), 0x99FFFFFFu);
  EXPECT_EQ(rgba(t.tabBarTheme.labelColor), 0xFF52D094u);
  EXPECT_EQ(rgba(*t.textTheme.titleLarge.color), 0xDEFFFFFFu);
  // Not white and not the card colour: the seeded dark scheme's own surface, a near-black
  // with a hint of the seed's green.
  EXPECT_EQ(t.scaffoldBackgroundColor, t.colorScheme.surface);
  EXPECT_LT(t.scaffoldBackgroundColor.lightness(), 30);
  EXPECT_GT(t.scaffoldBackgroundColor.green(), t.scaffoldBackgroundColor.red());
}

struct ButtonCase {
  bool dark;
  bool disabled;
  QRgb elevatedBackground;
  QRgb elevatedTextStyle;
  QRgb foreground;  // outlined and text buttons
};

// By state: the bytes of the case include padding, which differs from run to run.
void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << (c.dark ? "dark" : "light") << (c.disabled ? " disabled" : " enabled");
}

class ButtonColoursTest : public AppThemeTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonColoursTest, ResolveByState) {
  const ButtonCase c = GetParam();
  const AppThemeData t = c.dark ? appThemeDark() : appThemeLight();
  EXPECT_EQ(rgba(t.elevatedButton.backgroundColor->resolve(c.disabled)), c.elevatedBackground);
  EXPECT_EQ(rgba(t.elevatedButton.textStyleColor->resolve(c.disabled)), c.elevatedTextStyle);
  // Elevated labels are drawn in the foreground colour: white.
  EXPECT_EQ(rgba(t.elevatedButton.foregroundColor.resolve(c.disabled)), 0xFFFFFFFFu);
  EXPECT_EQ(rgba(t.outlinedButton.foregroundColor.resolve(c.disabled)), c.foreground);
  EXPECT_EQ(rgba(t.textButton.foregroundColor.resolve(c.disabled)), c.foreground);
  EXPECT_EQ(rgba(t.outlinedButton.side->color), c.dark ? 0xFF383838u : 0xFFDBDBDBu);
  for (const auto* style : {&t.elevatedButton, &t.outlinedButton, &t.textButton}) {
    EXPECT_EQ(style->cornerRadius, 1000.0);
    EXPECT_EQ(style->textStyle.weight, 500);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonColoursTest,
    ::testing::Values(ButtonCase{false, false, 0xFF52D094, 0xFF2EA86D, 0xFF2EA86D},
                      ButtonCase{false, true, 0xFFBDBDBD, 0xFFFFFFFF, 0xFFBDBDBD},
                      ButtonCase{true, false, 0xFF45AF7D, 0xFF52D094, 0xFF52D094},
                      ButtonCase{true, true, 0xFF505050, 0xFF737373, 0xFF737373}),
    [](const auto& info) {
      return std::string(info.param.dark ? "Dark" : "Light") +
             (info.param.disabled ? "Disabled" : "Enabled");
    });

TEST_F(AppThemeTest, CupertinoLookChangesRadiusSplashAndShadow) {
  struct Case {
    std::optional<WrappedPlatform> platform;
    double radius;
    bool splash;
    bool transparentShadow;
    PageTransition transition;
  };
  for (const Case& c : {Case{WrappedPlatform::iOS, 22, false, true, PageTransition::cupertinoSlide},
                        Case{WrappedPlatform::macOS, 22, false, true,
                             PageTransition::cupertinoSlide},
                        Case{WrappedPlatform::android, 20, true, false, PageTransition::zoom}}) {
    m_platform->overrideWrappedPlatform(c.platform);
    for (const AppThemeData& t : {appThemeLight(), appThemeDark()}) {
      EXPECT_EQ(t.cardTheme.radius, c.radius);
      EXPECT_EQ(cardRadius(), c.radius);
      EXPECT_EQ(t.splashEnabled, c.splash);
      EXPECT_EQ(t.shadowColor.alpha() == 0, c.transparentShadow);
      EXPECT_EQ(t.pageTransition, c.transition);
    }
  }
}

TEST_F(AppThemeTest, TextThemeSlots) {
  const AppTextTheme t = appThemeLight().textTheme;
  struct Slot {
    const AppTextStyle* style;
    bool brand;
    int weight;
    double size;
  };
  const std::vector<Slot> cases{
      {&t.headlineLarge, true, 600, 32}, {&t.headlineSmall, true, 600, 24},
      {&t.titleLarge, true, 500, 22},    {&t.titleMedium, true, 500, 16},
      {&t.titleSmall, true, 500, 14},    {&t.bodyLarge, false, 500, 16},
      {&t.bodyMedium, false, 400, 14},   {&t.bodySmall, false, 400, 12},
      {&t.labelLarge, false, 500, 14},   {&t.labelMedium, false, 400, 12},
      {&t.labelSmall, false, 300, 11},   {&t.displayLarge, false, 400, 57}};
  for (const Slot& s : cases) {
    EXPECT_EQ(s.style->family.has_value(), s.brand);
    EXPECT_EQ(s.style->weight, s.weight);
    EXPECT_EQ(s.style->size, s.size);
  }
  EXPECT_DOUBLE_EQ(*t.titleLarge.height, 1.4);
  EXPECT_DOUBLE_EQ(*t.bodyMedium.height, 1.35);
  EXPECT_DOUBLE_EQ(*t.bodySmall.height, 1.3);
  const AppTextStyle appBar = appThemeLight().appBarTheme.titleTextStyle;
  EXPECT_EQ(appBar.size, 18);
  EXPECT_EQ(appBar.weight, 600);
  EXPECT_DOUBLE_EQ(*appBar.height, 1.4);
}

TEST_F(AppThemeTest, ExcludedLanguageLosesOnlyTheFamily) {
  AppLanguageServices language;
  EXPECT_EQ(appThemeLight().textTheme.titleLarge.family, QStringLiteral("Poppins"));
  language.setAppLanguage(QString("el"));
  const AppThemeData t = appThemeLight();
  for (const AppTextStyle* s : {&t.textTheme.headlineLarge, &t.textTheme.titleLarge,
                                &t.elevatedButton.textStyle, &t.inputDecorationTheme.labelStyle,
                                &t.tabBarTheme.labelStyle}) {
    EXPECT_FALSE(s->family.has_value());
  }
  EXPECT_EQ(t.textTheme.titleLarge.weight, 500);
  EXPECT_EQ(t.textTheme.titleLarge.size, 22);
  EXPECT_EQ(t.tabBarTheme.labelStyle.size, 14);
}

TEST_F(AppThemeTest, DarkModeFollowsTheScopeAndThemeChangeReachesChildren) {
  AppScope scope;
  auto* label = new QLabel("x", &scope);
  scope.setTheme(std::make_shared<AppThemeData>(appThemeLight()));
  EXPECT_FALSE(isDarkMode(label));
  EXPECT_EQ(label->palette().color(QPalette::Window).rgba(), 0xFFFFFFFFu);
  int changes = 0;
  QObject::connect(&scope, &AppScope::changed, [&] { ++changes; });
  scope.setTheme(std::make_shared<AppThemeData>(appThemeDark()));
  EXPECT_TRUE(isDarkMode(label));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(label->palette().color(QPalette::Base).rgba(), 0xFF222222u);
  EXPECT_EQ(label->palette().color(QPalette::WindowText).rgba(), 0xDEFFFFFFu);
}

TEST_F(AppThemeTest, DerivedStyles) {
  AppScope scope;
  auto* label = new QLabel(&scope);
  for (bool dark : {false, true}) {
    scope.setTheme(std::make_shared<AppThemeData>(dark ? appThemeDark() : appThemeLight()));
    const QRgb secondary = dark ? 0x99FFFFFF : 0xFF616161;
    EXPECT_EQ(bodyMediumSecondaryTextStyle(label).color->rgba(), secondary);
    EXPECT_EQ(bodyMediumSecondaryTextStyle(label).size, 14);
    EXPECT_EQ(bodySmallSecondaryTextStyle(label).size, 12);
    EXPECT_EQ(labelMediumSecondaryTextStyle(label).color->rgba(), secondary);
    EXPECT_EQ(labelSmallSecondaryTextStyle(label).weight, 300);
    EXPECT_EQ(readOnlyInputTextColor(label).rgba(), secondary);
    const AppTextStyle empty = emptyStateTitleStyle(label);
    EXPECT_EQ(empty.size, 18);
    EXPECT_EQ(empty.weight, 600);
    EXPECT_EQ(empty.color->rgba(), dark ? 0xDEFFFFFFu : 0xFF191D21u);
  }
}

}  // namespace
