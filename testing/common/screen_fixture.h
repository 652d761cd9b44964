#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "common/fonts/fonts.h"
#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/infrastructure/platform/main_view.h"
#include "common/navigation/navigator.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"

// A phone-sized app window for widget tests: theme, catalogue and reading direction of a
// locale, a navigator whose first route is an empty screen.
class ScreenFixture {
 public:
  explicit ScreenFixture(const QString& languageCode = "en", bool dark = false,
                         QSize size = QSize(390, 844)) {
    Fonts::registerAppFonts();
    texts = lookupAppLocalizations(Locale{languageCode, {}, {}});
    window.setTheme(std::make_shared<AppThemeData>(dark ? appThemeDark() : appThemeLight()));
    window.setLocalizations(texts.get());
    window.setLayoutDirection(AppLocale::layoutDirectionOf(Locale{languageCode, {}, {}}));
    window.resize(size);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    navigator = new Navigator(&window);
    layout->addWidget(navigator);
    screen = new QWidget;
    screen->setObjectName("first_screen");
    (new QVBoxLayout(screen))->setContentsMargins(0, 0, 0, 0);
    navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    window.show();
    settle();
  }
  ~ScreenFixture() { MainView::set(nullptr); }

  // Lets queued work run (route completions resume on the next turn of the event loop).
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  template <class T = QWidget>
  T* find(const QString& name) const {
    return window.findChild<T*>(name);
  }

  void click(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    settle();
  }

  QWidget* topPage() const { return navigator->currentRoute()->page(); }

  std::unique_ptr<AppLocalizations> texts;
  AppScope window;
  Navigator* navigator = nullptr;
  QWidget* screen = nullptr;
};
