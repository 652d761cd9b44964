#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <memory>
#include <optional>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "platform/preference_store.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/router/placeholder_screen.h"
#include "quitter/setup_dependencies.h"
#include "quitter/start_up_trace.h"
#include "quitter/submain.h"
#include "quitter/velmora_app.h"
#include "testing/fake_backend.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// The real app, started by `submain` in the test's home against a FakeBackend, driven through
// its screens as a user would.
class RunningAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // What the started app asks of its back end stays on this machine.
    qputenv("VELMORA_API_BASE", m_backend.baseAddress().toUtf8());
    forgetProductionGetIt();
    setCurrentQuitter(std::nullopt);
    StartUpTrace::instance().clear();
  }
  void TearDown() override {
    qunsetenv("VELMORA_API_BASE");
    m_app.reset();
    forgetProductionGetIt();
    setCurrentQuitter(std::nullopt);
    qunsetenv("VELMORA_API_BASE");
  }

  // The stored quit data of the app's home, as a previous run left them.
  static void storeQuitData(const std::optional<QString>& text) {
    PreferenceStore store(PreferenceStore::defaultPath());
    if (text) {
      ASSERT_TRUE(waitForTask(store.setString("quitter", *text)));
    } else {
      ASSERT_TRUE(waitForTask(store.remove("quitter")));
    }
  }

  // A first start on a phone-sized window without stored quit data: the welcome screen.
  void startOnWelcome() {
    storeQuitData(std::nullopt);
    m_app = waitForTask(submain(m_clock));
    m_app->resize(390, 844);
    m_app->show();
    settleApp();
    ASSERT_EQ(firstScreen(), "WelcomeScreen");
  }

  // The screen class of a route's page: a placeholder's, else the built screen's own class.
  static QString screenClassOf(const Route* route) {
    auto* placeholder = qobject_cast<PlaceholderScreen*>(route->page());
    return placeholder ? placeholder->screenClass()
                       : QString::fromLatin1(route->page()->metaObject()->className());
  }

  // The screen class of the top page.
  QString firstScreen() const {
    const Route* route = m_app->navigator()->currentRoute();
    return route ? screenClassOf(route) : QString();
  }

  // The screen classes of the whole stack, from the bottom up.
  QStringList openScreens() const {
    QStringList screens;
    for (const Route* route : m_app->navigator()->routes()) screens.append(screenClassOf(route));
    return screens;
  }

  // The page of the top route: the screen the user sees.
  QWidget* topPage() const { return m_app->navigator()->currentRoute()->page(); }

  static void settleApp() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Taps the visible widget of that name on the top screen.
  void tap(const QString& name) {
    QWidget* target = nullptr;
    for (QWidget* candidate : topPage()->findChildren<QWidget*>(name)) {
      if (candidate->isVisible()) target = candidate;
    }
    ASSERT_TRUE(target) << name.toStdString() << " on " << firstScreen().toStdString();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    settleApp();
  }

  void tapNext() { tap("next_button"); }

  void typeKeys(const QString& keys) {
    for (QChar key : keys) tap(QStringLiteral("keyboard_key_%1").arg(key));
  }

  // From the questionnaire's first page to its notification page: quit ten days ago, 15 a day,
  // packs of 20 at 6.50 in the location's currency (euros).
  void answerTheQuestionnaire() {
    tap("pick_date");
    // The wheels turned by the arrow keys, year and month first; the time of day stays.
    QWidget* picker = topPage()->findChild<QWidget*>("date");
    ASSERT_TRUE(picker);
    const QDate today = QDate::currentDate();
    const QDate quit = today.addDays(-10);
    const auto turn = [picker](const char* wheelName, int rows) {
      QWidget* wheel = picker->findChild<QWidget*>(wheelName);
      ASSERT_TRUE(wheel) << wheelName;
      for (int i = 0; i < std::abs(rows); ++i) {
        QTest::keyClick(wheel, rows > 0 ? Qt::Key_Down : Qt::Key_Up);
      }
    };
    turn("year_wheel", quit.year() - today.year());
    turn("month_wheel", quit.month() - today.month());
    turn("day_wheel", quit.day() - std::min(today.day(), quit.daysInMonth()));
    tap("pick_date");
    tapNext();
    typeKeys("15");
    tapNext();
    typeKeys("20");
    tapNext();
    // The location's currency is already chosen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return topPage()->findChild<QLabel*>("currency_symbol_before")->text() == "€" ||
                 topPage()->findChild<QLabel*>("currency_symbol_after")->text() == "€";
        },
        5000));
    typeKeys("6");
    tap("keyboard_key_decimal");
    typeKeys("5");
    tapNext();  // to the first month's figures
    tapNext();  // to the notification page
  }

  // A figure of the home screen's overall progress ("calendar", "flame", "money").
  QString homeFigure(const QString& name) const {
    return topPage()->findChild<QLabel*>("overall_value_" + name)->text();
  }

  FakeBackend m_backend;
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  std::unique_ptr<VelmoraApp> m_app;
};
