#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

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
#include "quitter/widgets/show_toast.h"
#include "quitter/widgets/stat_icon.h"
#include "quitter/widgets/user_language_provider.h"
#include "testing/common/screen_fixture.h"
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
  EXPECT_EQ(material.editor(), nullptr);
  EXPECT_FALSE(controller->open || controller->close || controller->isOpen);
}

TEST(DateTimePickerTest, TheControllerOpensAndClosesTheWheelWhichReportsEveryChange) {
  helpersPlatform(WrappedPlatform::iOS);
  auto controller = std::make_shared<AppCupertinoDateTimePicKerController>();
  QList<QDateTime> changes;
  const QDateTime start(QDate(2025, 3, 1), QTime(8, 30), Qt::UTC);
  AppCupertinoDateTimePicker picker(AppCupertinoDateTimePicker::Mode::time, start,
                                    [&](const QDateTime& value) { changes.append(value); },
                                    controller);
  ASSERT_TRUE(controller->open && controller->close && controller->isOpen);
  EXPECT_FALSE(controller->isOpen());
  controller->open();
  EXPECT_TRUE(controller->isOpen());
  controller->close();
  EXPECT_FALSE(controller->isOpen());
  picker.editor()->setDateTime(start.addSecs(60));
  picker.editor()->setDateTime(start.addSecs(120));
  EXPECT_EQ(changes.size(), 2);
  EXPECT_EQ(changes.last(), start.addSecs(120));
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

}  // namespace
