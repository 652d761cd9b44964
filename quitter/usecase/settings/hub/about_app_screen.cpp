/*
 * Builds a static page that lists the slogan, the version and a fixed table of components with
 * their licences. The constructor does all the work: it fills one column from the table, wraps it
 * in a width limit and a scroll area, and puts that into a scaffold. Text styles are passed as
 * functions of the widget, so they are looked up from the theme and not stored as values.
 */
#include "quitter/usecase/settings/hub/about_app_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"

namespace {

// Both pointers refer to string literals, which live as long as the program, so the table can be
// constexpr and nothing has to be freed.
struct AboutAppComponent {
  const char* name;
  const char* licence;
};

// What the app is built with and under which licence each is used.
constexpr AboutAppComponent kAboutAppComponents[] = {
    {"Qt", "GNU Lesser General Public License v3"},
    {"QCoro", "MIT License"},
    {"QtKeychain", "BSD 3-Clause License"},
    {"ICU", "Unicode License v3"},
    {"SQLite", "Public domain"},
    {"JSON for Modern C++", "MIT License"},
    {"Poppins", "SIL Open Font License 1.1"},
    {"Noto Sans", "SIL Open Font License 1.1"},
    {"Material Icons", "Apache License 2.0"},
};

// Creates a wrapping label without a parent; the layout it is added to gives it one. Plain text
// format keeps Qt from reading markup into the string. The name may be empty, as it is for the
// component rows.
ThemedTextLabel* aboutAppText(const QString& text, const QString& name,
                              ThemedTextLabel::StyleOf style) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

AboutAppScreen::AboutAppScreen(const QString& versionName, QWidget* parent) : QWidget(parent) {
  setObjectName("about_app_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  const auto body = [](const QWidget* widget) {
    return AppThemeData::of(widget).textTheme.bodyMedium;
  };
  column->addWidget(aboutAppText(texts.slogan_the_app_to_quit(), "about_app_slogan", body));
  column->addSpacing(6);
  column->addWidget(aboutAppText(versionName, "about_app_version", bodyMediumSecondaryTextStyle));
  // A new table entry needs no change here: each one adds a 16-pixel gap, its name, a 2-pixel gap
  // and its licence.
  for (const AboutAppComponent& component : kAboutAppComponents) {
    column->addSpacing(16);
    column->addWidget(aboutAppText(QString::fromUtf8(component.name), {}, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.titleSmall;
    }));
    column->addSpacing(2);
    column->addWidget(
        aboutAppText(QString::fromUtf8(component.licence), {}, bodyMediumSecondaryTextStyle));
  }
  column->addSpacing(24);
  column->addWidget(new SafeBottomBox);
  // Takes up the spare height, so a short list stays at the top.
  column->addStretch(1);
  auto* scaffold = new AppScaffold({.title = texts.preferences_v3_legal_information(),
                                    .body = new AppScrollArea(new AppMaxWidthContainer(content))});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

#include "moc_about_app_screen.cpp"
