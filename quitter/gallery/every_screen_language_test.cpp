#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/text/adaptive_text.h"
#include "platform/service_registry.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/router/app_screens.h"
#include "quitter/velmora_app.h"
#include "testing/qt_printers.h"

namespace {

// What a person reads on a page: its window's title, its direction and the texts of what shows.
struct ShownPage {
  QString title;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QStringList texts;
  bool operator==(const ShownPage&) const = default;
};

// The screen's own route, not what its loading may have put over it (an offline dialog comes
// sooner or later depending on when it was opened).
ShownPage shownPage(const VelmoraApp* app, const Route* route) {
  ShownPage shown{app->windowTitle(), Qt::LeftToRight, {}};
  const QWidget* page = route->page();
  shown.direction = page->layoutDirection();
  for (const QWidget* widget : page->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(page)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      shown.texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      shown.texts << button->text();
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      shown.texts << field->text() << field->placeholderText();
    } else if (const auto* adaptive = qobject_cast<const AdaptiveText*>(widget)) {
      shown.texts << adaptive->shownText();
    }
  }
  shown.texts.removeAll(QString());
  shown.texts.sort();
  return shown;
}

// The page once what it started on opening (a load, its failure) has settled: the same twice
// in a row, a moment apart.
ShownPage settledPage(const VelmoraApp* app, const Route* route) {
  ShownPage last = shownPage(app, route);
  for (int i = 0; i < 20; ++i) {
    QTest::qWait(20);
    SampleApp::settle();
    ShownPage now = shownPage(app, route);
    if (now == last) break;
    last = std::move(now);
  }
  return last;
}

// Every registered screen, opened in English, follows the app's language when it changes: after
// the switch it reads as the same screen opened anew in that language (texts, direction and the
// window's title), in German and then in Arabic.
TEST(EveryScreenLanguage, AnOpenScreenFollowsALanguageChange) {
  const auto byData = SampleApp::openableScreens();
  QTemporaryDir homes;
  int compared = 0;
  for (const auto& [data, screens] : byData) {
    SampleApp sample(data, homes.filePath(QString::number(static_cast<int>(data))));
    VelmoraApp* app = sample.app();
    ASSERT_NE(app, nullptr);
    Navigator* navigator = app->navigator();
    const int before = navigator->routeCount();
    const auto preferences = getIt<AppUiPreferencesProvider>();
    for (const ScreenRegistration& screen : screens) {
      const auto make = [screen]() -> QWidget* {
        return screen.gallerySample ? screen.gallerySample() : screen.creator({});
      };
      const Route* route = nullptr;
      const auto open = [&] {
        QWidget* page = make();
        AppScreens::followLanguage(page, make);
        auto pushed = std::make_unique<Route>(page, RouteSettings{screen.screenClass, {}});
        route = pushed.get();
        navigator->push(std::move(pushed));
        SampleApp::settle();
      };
      const auto close = [&] {
        while (navigator->routeCount() > before) navigator->pop(std::nullopt);
        SampleApp::settle();
      };
      preferences->setLanguageCode(QStringLiteral("en"));
      SampleApp::settle();
      open();
      QString from = QStringLiteral("en");
      for (const QString language : {QStringLiteral("de"), QStringLiteral("ar")}) {
        ShownPage switched;
        ShownPage fresh;
        // Work in the background (the notification pass counting what is unlocked) can change a
        // screen between the two readings: such a difference goes on a second try, while a
        // screen that does not follow the language differs every time.
        for (int attempt = 0; attempt < 3; ++attempt) {
          if (attempt > 0) {
            close();
            preferences->setLanguageCode(from);
            SampleApp::settle();
            open();
          }
          preferences->setLanguageCode(language);
          SampleApp::settle();
          switched = settledPage(app, route);
          close();
          open();
          // A fresh screen may still be loading what the switched one shows (a busy machine).
          QTest::qWaitFor([&] { return shownPage(app, route) == switched; }, 3000);
          fresh = settledPage(app, route);
          if (fresh == switched) break;
        }
        const std::string where = screen.screenClass.toStdString() + " in " + language.toStdString();
        EXPECT_EQ(switched.title, fresh.title) << where;
        EXPECT_EQ(switched.direction, fresh.direction) << where;
        EXPECT_EQ(switched.texts, fresh.texts) << where;
        ++compared;
        from = language;
      }
      close();
    }
    preferences->setLanguageCode(QStringLiteral("en"));
    SampleApp::settle();
  }
  EXPECT_GT(compared, 40) << "the registered screens were all tried";
}

}  // namespace
