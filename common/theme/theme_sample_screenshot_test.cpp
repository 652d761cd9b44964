#include <gtest/gtest.h>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/fonts/material_icons.h"
#include "common/navigation/navigator.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/stacked_avatars.h"
#include "platform/service_registry.h"

// A sample screen in the light and the dark theme: brand type, icon-font icons, SVG pictures and
// avatars. Saved as PNGs when VELMORA_SCREENSHOTS names a folder, for people to look at.
namespace {

QLabel* icon(char32_t codePoint, QColor color, QWidget* parent) {
  auto* label = new QLabel(MaterialIcons::glyph(codePoint), parent);
  QFont font(MaterialIcons::family());
  font.setPixelSize(24);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

QWidget* themeSampleScreen(QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(12);
  const auto text = [page](const QString& s, AppTextStyle (*slot)(const QWidget*)) {
    return new ThemedTextLabel(s, slot, page);
  };
  auto* bar = new QHBoxLayout;
  bar->addWidget(icon(0xE093, secondaryTextAdaptive(page), page));
  bar->addStretch();
  bar->addWidget(AppSvg::asset("packages/common/assets/logo/velmora_logo.svg",
                               {.height = 16,
                                .colorFilter = SvgColorFilter{primaryTextAdaptive(page)}},
                               page));
  bar->addStretch();
  bar->addWidget(icon(0xE16A, secondaryTextAdaptive(page), page));
  column->addLayout(bar);
  column->addWidget(text("Three weeks smoke-free", [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.headlineSmall;
  }));
  column->addWidget(text("Your progress", [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleLarge;
  }));
  column->addWidget(text("Every day without a cigarette gives your body time to repair.",
                         [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; }));
  column->addWidget(text("Nothing backed up yet", emptyStateTitleStyle));
  column->addWidget(text("Secondary text for details", bodyMediumSecondaryTextStyle));
  auto* icons = new QHBoxLayout;
  for (const char* name : {"calendar", "heart", "cup"}) {
    icons->addWidget(AppSvg::asset(
        QStringLiteral("packages/common/assets/home/%1.svg").arg(name), {.height = 40}, page));
  }
  icons->addStretch();
  icons->addWidget(icon(0xE6BD, interactiveBackgroundColor(page), page));
  icons->addWidget(icon(0xE6BE, interactiveBackgroundColor(page), page));
  icons->addWidget(icon(0xE41D, interactiveBackgroundColor(page), page));
  column->addLayout(icons);
  column->addWidget(AppSvg::asset("packages/common/assets/settings/cloud_backup/empty_state.svg",
                                  {.height = 192}, page),
                    0, Qt::AlignHCenter);
  column->addWidget(new StackedAvatars({std::nullopt, std::nullopt, std::nullopt}, 24, page));
  auto* badges = new QHBoxLayout;
  badges->addStretch();
  badges->addWidget(AppSvg::asset("packages/common/assets/download_mobile_app/app-store-en.svg",
                                  {.height = 40}, page));
  badges->addSpacing(16);
  badges->addWidget(AppSvg::asset("packages/common/assets/download_mobile_app/google-play-en.svg",
                                  {.height = 40}, page));
  badges->addStretch();
  column->addLayout(badges);
  column->addWidget(AppSvg::asset(
                        "packages/common/assets/download_mobile_app/install-mobile-app-qr-code.svg",
                        {.width = 120, .height = 120}, page),
                    0, Qt::AlignHCenter);
  column->addStretch();
  return page;
}

// Every icon the font draws by name, in rows, each above its name: a sheet to look at.
QWidget* materialIconSheet(QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setAutoFillBackground(true);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(8, 8, 8, 8);
  const QStringList names = MaterialIcons::names();
  constexpr int kColumns = 5;
  for (int i = 0; i < names.size(); ++i) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(0);
    auto* glyph = new QLabel(MaterialIcons::glyph(names[i]), page);
    QFont font(MaterialIcons::family());
    font.setPixelSize(24);
    glyph->setFont(font);
    cell->addWidget(glyph, 0, Qt::AlignHCenter);
    auto* name = new QLabel(names[i], page);
    QFont small = name->font();
    small.setPixelSize(8);
    name->setFont(small);
    cell->addWidget(name, 0, Qt::AlignHCenter);
    grid->addLayout(cell, i / kColumns, i % kColumns);
  }
  return page;
}

TEST(ThemeSampleScreenshot, RendersInLightAndDark) {
  ServiceRegistry::instance().reset();
  ASSERT_TRUE(Fonts::registerAppFonts());
  for (const bool dark : {false, true}) {
    const auto theme = std::make_shared<AppThemeData>(dark ? appThemeDark() : appThemeLight());
    AppScope window;
    window.resize(390, 844);
    window.setTheme(theme);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* navigator = new Navigator(&window);
    layout->addWidget(navigator);
    navigator->push(std::make_unique<Route>(themeSampleScreen(nullptr), RouteSettings{"/", {}}));
    window.show();
    layout->activate();

    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (!folder.isEmpty()) {
      navigator->push(std::make_unique<Route>(materialIconSheet(nullptr), RouteSettings{}));
      layout->activate();
      QDir().mkpath(folder);
      const QString file = QDir(folder).filePath(dark ? "material_icons_dark.png"
                                                      : "material_icons_light.png");
      EXPECT_TRUE(window.grab().save(file, "PNG"));
      navigator->pop(std::nullopt);
    }

    QImage image(window.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    window.render(&image);
    // The page fills the window in the theme's background colour.
    EXPECT_EQ(image.pixel(4, image.height() - 4), theme->scaffoldBackgroundColor.rgba());
    if (!folder.isEmpty()) {
      const QString file = QDir(folder).filePath(dark ? "theme_sample_dark.png" : "theme_sample_light.png");
      EXPECT_TRUE(image.save(file, "PNG"));
    }
  }
}

}  // namespace
