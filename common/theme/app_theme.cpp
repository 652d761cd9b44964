#include "common/theme/app_theme.h"

#include "common/fonts/fonts.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/cupertino_look.h"
#include "common/theme/widgets/elevated_button_theme.h"
#include "common/theme/widgets/outlined_button_theme.h"
#include "common/theme/widgets/text_button_theme.h"
#include "common/theme/widgets/text_theme.h"

namespace {

const QColor kSeed(0xFF52D094);

TabBarThemeData tabBarTheme(const QColor& unselected, bool isDark) {
  TabBarThemeData t;
  const QColor accent = isDark ? QColor(0xFF52D094) : QColor(0xFF2EA86D);
  t.indicatorColor = accent;
  t.labelColor = accent;
  t.unselectedLabelColor = unselected;
  t.labelStyle.family = Fonts::poppins();
  t.labelStyle.size = 14;
  t.labelStyle.weight = 600;
  t.unselectedLabelStyle = t.labelStyle;
  return t;
}

AppThemeData baseTheme(bool isDark) {
  const QColor surface = isDark ? QColor(0xFF222222) : QColor(0xFFFFFFFF);
  const QColor textColor = isDark ? QColor::fromRgba(0xDEFFFFFF) : QColor(0xFF191D21);
  AppThemeData t;
  t.brightness = isDark ? Brightness::dark : Brightness::light;
  t.colorScheme = ColorScheme::fromSeed(kSeed, t.brightness);
  t.textTheme = AppTextTheme::material3(t.colorScheme.onSurface).merge(velmoraTextTheme(textColor));
  t.elevatedButton = velmoraElevatedButton(isDark);
  t.outlinedButton = velmoraOutlinedButton(isDark);
  t.textButton = velmoraTextButton(isDark);
  const bool cupertino = needsCupertinoLook();
  // The framework's defaults where the Cupertino look sets nothing: black shadows, splashes.
  t.shadowColor = cupertino ? QColor::fromRgba(0x00000000) : t.colorScheme.shadow;
  t.splashEnabled = !cupertino;
  t.dividerColor = isDark ? QColor(0xFF272727) : QColor(0xFFF7F4F4);
  t.cardTheme = velmoraCardTheme();
  t.bottomSheetTheme.backgroundColor = surface;
  t.appBarTheme.titleTextStyle = t.textTheme.titleLarge;
  t.appBarTheme.titleTextStyle.size = 18;
  t.appBarTheme.titleTextStyle.weight = 600;
  t.tabBarTheme =
      tabBarTheme(isDark ? QColor::fromRgba(0x99FFFFFF) : QColor(0xFF616161), isDark);
  t.inputDecorationTheme = velmoraInputTheme(isDark);
  t.dialogBackgroundColor = surface;
  t.datePickerBackgroundColor = surface;
  t.timePickerBackgroundColor = surface;
  // Light: white; dark: the seeded scheme's own surface.
  t.scaffoldBackgroundColor = isDark ? t.colorScheme.surface : QColor(0xFFFFFFFF);
  t.cardColor = surface;
  t.splashColor = QColor::fromRgba(0x6652D094);
  t.hintColor = isDark ? QColor::fromRgba(0x99FFFFFF) : QColor::fromRgba(0x99000000);
  t.pageTransition = cupertino ? PageTransition::cupertinoSlide : PageTransition::zoom;
  return t;
}

AppTextStyle withSecondaryColor(AppTextStyle style, const QWidget* widget) {
  style.color = secondaryTextAdaptive(widget);
  return style;
}

}  // namespace

AppThemeData appThemeLight() { return baseTheme(false); }
AppThemeData appThemeDark() { return baseTheme(true); }

AppTextStyle emptyStateTitleStyle(const QWidget* widget) {
  AppTextStyle s = AppThemeData::of(widget).textTheme.bodyMedium;
  s.size = 18;
  s.weight = 600;
  return s;
}

AppTextStyle bodyMediumSecondaryTextStyle(const QWidget* widget) {
  return withSecondaryColor(AppThemeData::of(widget).textTheme.bodyMedium, widget);
}

AppTextStyle bodySmallSecondaryTextStyle(const QWidget* widget) {
  return withSecondaryColor(AppThemeData::of(widget).textTheme.bodySmall, widget);
}

AppTextStyle labelMediumSecondaryTextStyle(const QWidget* widget) {
  return withSecondaryColor(AppThemeData::of(widget).textTheme.labelMedium, widget);
}

AppTextStyle labelSmallSecondaryTextStyle(const QWidget* widget) {
  return withSecondaryColor(AppThemeData::of(widget).textTheme.labelSmall, widget);
}

QColor readOnlyInputTextColor(const QWidget* widget) { return secondaryTextAdaptive(widget); }
