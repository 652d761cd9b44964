#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/fonts/font_fallback_log_filter.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/widgets/app_cupertino_date_time_picker.h"
#include "quitter/widgets/app_currency_picker.h"
#include "quitter/widgets/app_currency_picker_sheet.h"
#include "quitter/widgets/currency_coin.h"
#include "quitter/widgets/debug_util.h"
#include "quitter/widgets/picker_wheel.h"
#include "quitter/widgets/share_icon_button.h"
#include "quitter/widgets/show_toast.h"
#include "quitter/widgets/stat_icon.h"
#include "quitter/widgets/user_language_provider.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/log_capture.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

using namespace std::chrono_literals;

std::shared_ptr<PlatformWrapper> helpersPlatform(WrappedPlatform platform) {
  auto wrapper = std::make_shared<PlatformWrapper>();
  wrapper->overrideWrappedPlatform(platform);
  ServiceRegistry::instance().registerSingleton<PlatformWrapper>(wrapper);
  return wrapper;
}

TEST(DateTimePickerTest, OnlyTheCupertinoLookHasAWheelAndFillsTheController) {
  helpersPlatform(WrappedPlatform::android);
  auto controller = std::make_shared<AppCupertinoDateTimePicKerController>();
  AppCupertinoDateTimePicker material(AppCupertinoDateTimePicker::Mode::date,
                                      QDateTime::currentDateTimeUtc(), {}, controller);
  EXPECT_EQ(material.sizeHint().height(), 0);
  EXPECT_TRUE(material.wheels().isEmpty());
  EXPECT_FALSE(controller->open || controller->close || controller->isOpen);
}

// A picker shown in a phone window of the language, on the Cupertino look.
class WheelPickerTest : public ::testing::Test {
 protected:
  void SetUp() override { inLanguage("en"); }
  void TearDown() override {
    ServiceRegistry::instance().reset();
    m_language.reset();
  }
  // A fresh registry whose app language is `language`.
  void inLanguage(const char* language) {
    ServiceRegistry::instance().reset();
    helpersPlatform(WrappedPlatform::iOS);
    m_language = std::make_unique<AppLanguageServices>();
    m_language->setAppLanguage(QString(language));
    changes.clear();
  }

  AppCupertinoDateTimePicker* show(ScreenFixture& f, AppCupertinoDateTimePicker::Mode mode,
                                   const QDateTime& start) {
    auto* picker = new AppCupertinoDateTimePicker(
        mode, start, [this](const QDateTime& value) { changes << value; }, controller);
    f.screen->layout()->addWidget(picker);
    controller->open();
    picker->setMaximumHeight(AppCupertinoDateTimePicker::kHeight);
    ScreenFixture::settle();
    return picker;
  }
  static PickerWheel* wheel(AppCupertinoDateTimePicker* picker, const char* name) {
    return picker->findChild<PickerWheel*>(name);
  }
  // A drag on the wheel by `dy` in two moves; `holdMs` between the last move and the release.
  static void drag(PickerWheel* wheel, double dy, qint64 holdMs) {
    const QPointF from = QRectF(wheel->rect()).center();
    const auto send = [wheel](QEvent::Type type, QPointF at, qint64 time, Qt::MouseButtons held) {
      QMouseEvent event(type, at, wheel->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      event.setTimestamp(quint64(time));
      QCoreApplication::sendEvent(wheel, &event);
    };
    send(QEvent::MouseButtonPress, from, 1000, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPointF(0, dy / 2), 1040, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPointF(0, dy), 1080, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPointF(0, dy), 1080 + holdMs, Qt::NoButton);
  }

  std::unique_ptr<AppLanguageServices> m_language;
  std::shared_ptr<AppCupertinoDateTimePicKerController> controller =
      std::make_shared<AppCupertinoDateTimePicKerController>();
  QList<QDateTime> changes;
};

TEST_F(WheelPickerTest, TheControllerOpensAndClosesThePicker) {
  ScreenFixture f;
  auto* picker = new AppCupertinoDateTimePicker(AppCupertinoDateTimePicker::Mode::time,
                                                QDateTime::currentDateTimeUtc(), {}, controller);
  f.screen->layout()->addWidget(picker);
  ASSERT_TRUE(controller->open && controller->close && controller->isOpen);
  EXPECT_FALSE(controller->isOpen());
  controller->open();
  EXPECT_TRUE(controller->isOpen());
  EXPECT_TRUE(picker->isOpen());
  controller->close();
  EXPECT_FALSE(controller->isOpen());
}

// Between two buttons: Tab passes over the closed picker's hidden wheels.
TEST_F(WheelPickerTest, TabStopsOnTheWheelsOnlyWhileThePickerIsOpen) {
  ScreenFixture f;
  auto* before = new QPushButton("before");
  f.screen->layout()->addWidget(before);
  auto* picker = new AppCupertinoDateTimePicker(AppCupertinoDateTimePicker::Mode::time,
                                                QDateTime::currentDateTimeUtc(), {}, controller);
  f.screen->layout()->addWidget(picker);
  auto* after = new QPushButton("after");
  f.screen->layout()->addWidget(after);
  f.window.activateWindow();
  ScreenFixture::settle();
  const auto tabFrom = [&](QWidget* from) {
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
  };

  EXPECT_EQ(tabFrom(before), after);
  controller->open();
  EXPECT_EQ(tabFrom(before), wheel(picker, "hour_wheel"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), wheel(picker, "minute_wheel"));
  // Closed with a wheel focused: the focus goes back before the wheels, not into hiding.
  controller->close();
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_EQ(tabFrom(before), after);
}

TEST_F(WheelPickerTest, DateWheelsFollowTheLanguagesOrderAndMonthNames) {
  struct Case {
    const char* language;
    QStringList order;  // from the left edge
    const char16_t* january;
  };
  for (const Case& c : {Case{"en", {"month_wheel", "day_wheel", "year_wheel"}, u"January"},
                        Case{"ar", {"year_wheel", "month_wheel", "day_wheel"}, u"يناير"}}) {
    inLanguage(c.language);
    ScreenFixture f(c.language);
    auto* picker = show(f, AppCupertinoDateTimePicker::Mode::date,
                        QDateTime(QDate(2025, 3, 10), QTime(21, 45), Qt::LocalTime));
    QList<PickerWheel*> wheels = picker->wheels();
    std::sort(wheels.begin(), wheels.end(), [](PickerWheel* a, PickerWheel* b) {
      return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList order;
    for (PickerWheel* w : wheels) order << w->objectName();
    EXPECT_EQ(order, c.order) << c.language;
    PickerWheel* month = wheel(picker, "month_wheel");
    EXPECT_EQ(month->items().first(), QString::fromUtf16(c.january)) << c.language;
    EXPECT_EQ(month->selectedIndex(), 2);
    EXPECT_EQ(wheel(picker, "day_wheel")->selectedIndex(), 9);
    EXPECT_EQ(wheel(picker, "year_wheel")->items().at(wheel(picker, "year_wheel")->selectedIndex()),
              "2025");
  }
}

TEST_F(WheelPickerTest, ADragTurnsTheWheelRowByRowAndAFlickRunsOn) {
  ScreenFixture f;
  const QDateTime start(QDate(2025, 3, 10), QTime(21, 45), Qt::LocalTime);
  auto* picker = show(f, AppCupertinoDateTimePicker::Mode::date, start);
  PickerWheel* day = wheel(picker, "day_wheel");
  // Two rows up, held still before the release: the 12th.
  drag(day, -2 * PickerWheel::kRowHeight, 500);
  EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2025, 3, 12), QTime(21, 45), Qt::LocalTime));
  ASSERT_GE(changes.size(), 2) << "reported while it turns";
  EXPECT_EQ(changes.first().date(), QDate(2025, 3, 11));
  EXPECT_EQ(changes.last(), picker->dateTime());
  // Dragged down two rows and let go while moving: it runs on past the 10th.
  drag(day, 2 * PickerWheel::kRowHeight, 0);
  EXPECT_LT(picker->dateTime().date().day(), 10);
  EXPECT_EQ(picker->dateTime().date().month(), 3) << "the day wheel turns the day only";
}

TEST_F(WheelPickerTest, KeysAndTheMouseWheelTurnOneRowAndTheDaysFollowTheMonth) {
  ScreenFixture f;
  auto* picker = show(f, AppCupertinoDateTimePicker::Mode::date,
                      QDateTime(QDate(2024, 1, 31), QTime(8, 30), Qt::UTC));
  PickerWheel* month = wheel(picker, "month_wheel");
  QTest::keyClick(month, Qt::Key_Down);
  // February of a leap year has 29 days: the 31st becomes the 29th.
  EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2024, 2, 29), QTime(8, 30), Qt::UTC));
  EXPECT_EQ(wheel(picker, "day_wheel")->items().size(), 29);
  QTest::keyClick(wheel(picker, "year_wheel"), Qt::Key_Up);
  EXPECT_EQ(picker->dateTime().date(), QDate(2023, 2, 28));
  // Months loop: up from January is December of the same year.
  QTest::keyClick(month, Qt::Key_Up);
  QTest::keyClick(month, Qt::Key_Up);
  EXPECT_EQ(picker->dateTime().date(), QDate(2023, 12, 28));
  QWheelEvent away(QPointF(5, 5), month->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(month, &away);
  EXPECT_EQ(picker->dateTime().date(), QDate(2023, 11, 28));
  EXPECT_EQ(changes.last(), picker->dateTime());
}

TEST_F(WheelPickerTest, TimeWheelsReadHourThenMinuteInEveryLanguage) {
  for (const char* language : {"en", "ar"}) {
    inLanguage(language);
    ScreenFixture f(language);
    auto* picker = show(f, AppCupertinoDateTimePicker::Mode::time,
                        QDateTime(QDate(2025, 3, 1), QTime(23, 59), Qt::UTC));
    PickerWheel* hour = wheel(picker, "hour_wheel");
    PickerWheel* minute = wheel(picker, "minute_wheel");
    EXPECT_LT(hour->mapToGlobal(QPoint()).x(), minute->mapToGlobal(QPoint()).x()) << language;
    QTest::keyClick(minute, Qt::Key_Down);
    QTest::keyClick(hour, Qt::Key_PageUp);
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2025, 3, 1), QTime(18, 0), Qt::UTC)) << language;
    EXPECT_EQ(changes.size(), 2);
  }
}

TEST(ShareIconButtonTest, DrawsThePlatformsShareIcon) {
  QList<QImage> drawn;
  for (const WrappedPlatform platform : {WrappedPlatform::iOS, WrappedPlatform::android}) {
    ServiceRegistry::instance().reset();
    const auto wrapper = helpersPlatform(platform);
    ScreenFixture f;
    auto* button = new ShareIconButton;
    f.screen->layout()->addWidget(button);
    ScreenFixture::settle();
    EXPECT_EQ(button->drawsCupertinoIcon(), wrapper->needsCupertinoUi());
    drawn << button->grab().toImage();
  }
  ServiceRegistry::instance().reset();
  EXPECT_NE(drawn[0], drawn[1]);
}

TEST(StatIconTest, MoneyIsACoinInTheStoredCurrencyOtherStatisticsAPicture) {
  setCurrentQuitter(Quitter(QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC), 20, 20, 8.5,
                            QuitterCurrency::fromCurrencyCode("EUR")));
  StatIcon money("money", 32, true);
  auto* coin = money.findChild<CurrencyCoin*>();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->symbol(), QuitterCurrency::fromCurrencyCode("EUR").symbol());
  EXPECT_EQ(StatIcon::coinColor(true).rgb(), qRgb(255, 255, 255));
  EXPECT_EQ(StatIcon::coinColor(true).alpha(), 97);  // 38 %
  EXPECT_EQ(StatIcon::coinColor(false), QColor(255, 210, 0));
  EXPECT_EQ(StatIcon::assetFor("cigarettes", true),
            "packages/common/assets/home/lock_cigarettes.svg");
  EXPECT_EQ(StatIcon::assetFor("time", false), "packages/common/assets/home/time.svg");
  setCurrentQuitter(std::nullopt);
}

TEST(DebugUtilTest, PrintsTheWholeMillisecondsSinceTheStart) {
  auto clock = std::make_shared<VirtualClock>();
  ServiceRegistry::instance().registerSingleton<TimeProvider>(clock);
  const QDateTime start = clock->now();
  clock->advance(1234ms);
  EXPECT_EQ(DebugUtil::logElapsedTime("chat poll", start), "chat poll: 1234ms");
}

TEST(UserLanguageProviderTest, TheChosenLanguageElseThePlatformLocale) {
  QTemporaryDir dir;
  auto store = std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  auto preferences = std::make_shared<AppUiPreferencesProvider>(store);
  auto& registry = ServiceRegistry::instance();
  registry.registerSingleton<AppUiPreferencesProvider>(preferences);
  registry.registerSingleton<DeviceLocale>(std::make_shared<DeviceLocale>("pt_BR"));
  waitForTask(preferences->loadAppUIPreferences());
  EXPECT_EQ(UserLanguageProvider().language(), "pt_BR");
  preferences->setLanguageCode("nl");
  EXPECT_EQ(UserLanguageProvider().language(), "nl");
  waitForTask(store->setBool("flush", true));
}

TEST(ToastTest, AShortToastStaysTwoSecondsALongOneThreeAndAHalf) {
  auto clock = std::make_shared<VirtualClock>();
  ServiceRegistry::instance().registerSingleton<Scheduler>(clock);
  ScreenFixture app;
  for (const auto& [length, shown] : {std::pair{std::optional<ToastLength>(), 2000ms},
                                      std::pair{std::optional(ToastLength::lengthLong), 3500ms}}) {
    bool done = false;
    auto body = [&]() -> QCoro::Task<> {
      co_await showToast(app.screen, "Copied", length);
      done = true;
    };
    auto running = body();
    auto* toast = app.find<QLabel>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), "Copied");
    clock->advance(shown - 1ms);
    EXPECT_FALSE(done);
    clock->advance(1ms);
    EXPECT_TRUE(done);
    ScreenFixture::settle();
    EXPECT_EQ(app.find<QLabel>("toast"), nullptr);
  }
}

TEST(CurrencyPickerTest, SearchFiltersAndATapChoosesAndCloses) {
  ScreenFixture app;
  std::optional<QuitterCurrency> chosen;
  auto picking = AppCurrencyPicker::show(app.screen, [&](const QuitterCurrency& currency) {
    chosen = currency;
  });
  ScreenFixture::settle();
  auto* sheet = app.find<AppCurrencyPickerSheet>("app_currency_picker");
  ASSERT_NE(sheet, nullptr);
  sheet->searchField()->setText("eur");
  EXPECT_TRUE(sheet->shownCodes().contains("EUR"));
  EXPECT_FALSE(sheet->shownCodes().contains("USD"));
  sheet->searchField()->setText("");
  EXPECT_TRUE(sheet->shownCodes().contains("USD"));
  sheet->searchField()->setText("yen");
  ASSERT_FALSE(sheet->shownCodes().isEmpty());
  const QString code = sheet->shownCodes().first();
  QListWidget* list = sheet->list();
  for (int i = 0; i < list->count(); ++i) {
    if (!list->item(i)->isHidden()) {
      emit list->itemClicked(list->item(i));
      break;
    }
  }
  waitForTask(std::move(picking));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->code(), code);
  EXPECT_EQ(app.topPage(), app.screen);
}

// Every row is laid out and drawn, in both reading directions: the symbols span many scripts.
TEST(CurrencyPickerTest, OpeningAndScrollingThroughEveryCurrencyLogsNothing) {
  for (const QString language : {"en", "ar"}) {
    SCOPED_TRACE(language.toStdString());
    const LogCapture log;
    const FontFallbackLogFilter filter;
    ScreenFixture app(language);
    auto picking = AppCurrencyPicker::show(app.screen, [](const QuitterCurrency&) {});
    ScreenFixture::settle();
    auto* sheet = app.find<AppCurrencyPickerSheet>("app_currency_picker");
    ASSERT_NE(sheet, nullptr);
    QListWidget* list = sheet->list();
    for (int i = 0; i < list->count(); i += 4) {
      list->scrollToItem(list->item(i));
      app.window.grab();
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
  }
}

}  // namespace
