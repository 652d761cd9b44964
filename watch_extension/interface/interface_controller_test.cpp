/*
 * Runs the watch screen with a real sync service on a temporary folder, with no phone at the other
 * end, and checks what the rows show. Data reach the screen in three ways here: from the
 * preference store, from a kept application context, and by handing a result straight to the
 * controller. A table that counts its calls shows whether an update touched it at all. Sync
 * results arrive while the event loop runs, so the tests wait for a signal or a text instead of
 * sleeping.
 */
#include "watch_extension/interface/interface_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/preference_store.h"
#include "platform/watch_link.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"
#include "watch_extension/interface/interface_table.h"
#include "widget_extension/core/coin_image.h"
#include "widget_extension/core/quitter_json.h"
#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/widget_images.h"

namespace {

// An upper limit only; each wait ends as soon as its condition holds.
constexpr int kInterfaceWaitMs = 5000;

// Counts every call the controller makes on its table.
class CountingInterfaceTable : public InterfaceTable {
 public:
  using InterfaceTable::InterfaceTable;

  int numberOfRows() const override {
    ++calls;
    return InterfaceTable::numberOfRows();
  }
  void setNumberOfRows(int count, const QString& rowType) override {
    ++calls;
    InterfaceTable::setNumberOfRows(count, rowType);
  }
  DataRowController* rowController(int index) const override {
    ++calls;
    return InterfaceTable::rowController(index);
  }

  // Mutable because the const overrides count as well.
  mutable int calls = 0;
};

// QPixmap has no equality operator, so icons are compared as images.
QImage interfaceIcon(const DataRowController* row) {
  return row->iconImage()->pixmap().toImage();
}

class InterfaceControllerTest : public ::testing::Test {
 protected:
  InterfaceControllerTest() {
    WatchSyncService::Setup setup;
    // No phone on this link: every request fails.
    setup.defaultSession = [this] {
      WatchSession::Setup session;
      // The link folder, the session's home and the preferences all lie under m_home, so each test
      // starts without data.
      session.linkFolder = m_home.path() + "/link";
      session.home = m_home.path();
      return std::make_unique<WatchSession>(session);
    };
    setup.defaultsPath = m_home.path() + "/preferences.sqlite";
    setup.appGroupFolder = m_home.path();
    setup.reloadAllTimelines = [] {};
    m_service = std::make_shared<WatchSyncService>(setup);
    m_controller = std::make_unique<InterfaceController>(
        InterfaceController::Setup{m_service, m_clock, m_locale, 2});
    // Takes the place of the table built by the controller's constructor. It is set before any
    // activation, so the rows are created in it and every call is counted. The controller is its
    // parent and deletes it.
    m_table = new CountingInterfaceTable(2, m_controller.get());
    m_controller->setTable(m_table);
  }

  ~InterfaceControllerTest() override {
    // The controller holds a share of the service, so it goes first; the second reset can then end
    // the service while the temporary folder still exists.
    m_controller.reset();
    m_service.reset();
  }

  // Brings the screen forward and waits for the phone's (failed) answer.
  void activate() {
    // The spy is connected before the activation, so the signal cannot be missed. A failed
    // assertion here leaves only this helper, not the calling test.
    QSignalSpy handled(m_controller.get(), &InterfaceController::syncResultHandled);
    m_controller->willActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handled.count() > 0; }, kInterfaceWaitMs));
  }

  void store(const QuitFigures::Quitter& quitter) {
    // Opens the same file the service was set up with and waits until the write is done, so a
    // following willActivate() finds the quitter.
    PreferenceStore defaults(m_home.path() + "/preferences.sqlite");
    ASSERT_TRUE(waitForTask(defaults.setString(
        WatchSyncService::kQuitterKey, QString::fromUtf8(QuitFigures::QuitterJson::encode(quitter)))));
  }

  QuitFigures::QuitterViewModel expectedModel(const QuitFigures::Quitter& quitter) const {
    return QuitFigures::QuitterViewModelBuilder(m_locale).makeQuitterViewModel(
        QuitFigures::QuitStatsCalculator(quitter, m_clock->now()), false);
  }

  // Takes topLabel or bottomLabel as a member pointer and reads that text from all four rows,
  // which must already exist. The call names InterfaceTable explicitly to bypass the counting
  // override.
  QStringList texts(QLabel* (DataRowController::*label)() const) const {
    QStringList texts;
    for (int index = 0; index < 4; ++index) {
      texts.append((m_table->InterfaceTable::rowController(index)->*label)()->text());
    }
    return texts;
  }

  // Declared first and therefore destroyed last, after everything that uses files in the folder.
  QTemporaryDir m_home;
  QLocale m_locale{"en_US"};
  std::shared_ptr<VirtualClock> m_clock =
      std::make_shared<VirtualClock>(QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC));
  std::shared_ptr<WatchSyncService> m_service;
  std::unique_ptr<InterfaceController> m_controller;
  CountingInterfaceTable* m_table;
  // Ten days before the clock at 20 a day: 200 cigarettes, or 10 packs at 5, which saves 50.
  QuitFigures::Quitter m_quitter{"2024-12-22T12:00:00.000Z", 20, 20, 5.0,
                                 QuitFigures::Currency{"Euro", "Euros", "€", false, true}};
};

TEST_F(InterfaceControllerTest, AFirstActivationWithoutDataShowsDotsLabelsAndTheIcons) {
  activate();
  ASSERT_EQ(m_table->InterfaceTable::numberOfRows(), 4);
  EXPECT_EQ(texts(&DataRowController::topLabel), QStringList(4, "..."));
  const QuitFigures::QuitterViewModel placeholder =
      QuitFigures::QuitterViewModelBuilder(m_locale).placeholderViewModel();
  EXPECT_EQ(texts(&DataRowController::bottomLabel),
            (QStringList{placeholder.daysWithoutSmoke.label, placeholder.cigarettesAvoided.label,
                         placeholder.moneySaved.label, placeholder.timeEarned.label}));
  EXPECT_FALSE(placeholder.daysWithoutSmoke.label.isEmpty());
  const auto row = [&](int index) { return m_table->InterfaceTable::rowController(index); };
  EXPECT_EQ(interfaceIcon(row(0)), WidgetImages::named("calendar", 28, 2));
  EXPECT_EQ(interfaceIcon(row(1)), WidgetImages::named("flame", 28, 2));
  // The placeholder has no quitter's currency to go by, so the en_US locale supplies the dollar.
  EXPECT_EQ(interfaceIcon(row(2)), *QuitFigures::CoinImage::coinImage("$", 28, 2))
      << "the locale's coin";
  EXPECT_EQ(interfaceIcon(row(3)), WidgetImages::named("time", 28, 2));
  EXPECT_NE(interfaceIcon(row(0)), interfaceIcon(row(1)));
}

TEST_F(InterfaceControllerTest, AnUnchangedSecondActivationLeavesTheTableUntouched) {
  activate();
  EXPECT_GT(m_table->calls, 0);
  // Nothing is stored, so the next activations produce the same placeholder rows as the first.
  m_table->calls = 0;
  activate();
  // Zero means that not even the row count was asked for: updateRows() returns at the comparison.
  EXPECT_EQ(m_table->calls, 0);
  // A later moment that changes no figure changes nothing either.
  m_clock->setNow(m_clock->now().addSecs(60));
  activate();
  EXPECT_EQ(m_table->calls, 0);
}

TEST_F(InterfaceControllerTest, TheStoredFiguresShowAtOnceAndAFailedSyncKeepsThem) {
  store(m_quitter);
  // Calls willActivate() directly instead of activate(), so that the rows are checked before the
  // sync's answer can arrive.
  m_controller->willActivate();
  const QuitFigures::QuitterViewModel model = expectedModel(m_quitter);
  EXPECT_EQ(texts(&DataRowController::topLabel),
            (QStringList{"10", "200", "50 €", model.timeEarned.value}));
  EXPECT_EQ(model.timeEarned.value, "0 days") << "time won back as a days text";
  m_table->calls = 0;
  // Connecting only now relies on the answer being delivered during the wait below.
  QSignalSpy handled(m_controller.get(), &InterfaceController::syncResultHandled);
  ASSERT_TRUE(QTest::qWaitFor([&] { return handled.count() > 0; }, kInterfaceWaitMs));
  EXPECT_EQ(m_table->calls, 0) << "the failure changed nothing";
  EXPECT_EQ(texts(&DataRowController::topLabel).at(2), "50 €");
}

TEST_F(InterfaceControllerTest, WithThePhoneClosedTheKeptContextFillsTheTable) {
  // Puts a context in the watch's home as if received earlier. The link has no phone and the
  // preferences are empty, so the figures can come only from this file.
  ASSERT_TRUE(WatchLink::keepContext(
      m_home.path() + "/watch/received_application_context.json",
      {{"quitterJsonString", QString::fromUtf8(QuitFigures::QuitterJson::encode(m_quitter))}}));
  m_controller->willActivate();
  EXPECT_EQ(texts(&DataRowController::topLabel), QStringList(4, "...")) << "nothing stored yet";
  // The dots give way once the synchronisation has taken in the kept context; 200 is the quitter's
  // cigarette count.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return texts(&DataRowController::topLabel).at(1) == "200"; }, kInterfaceWaitMs));
  EXPECT_EQ(texts(&DataRowController::topLabel).at(2), "50 €");
}

TEST_F(InterfaceControllerTest, ReceivedQuitDataRedrawTheRowsWithTheirCurrency) {
  activate();
  // Hands the result over directly, without a phone or a wait.
  m_controller->handleSyncResult(m_quitter);
  EXPECT_EQ(texts(&DataRowController::topLabel).at(2), "50 €");
  EXPECT_EQ(interfaceIcon(m_table->InterfaceTable::rowController(2)),
            *QuitFigures::CoinImage::coinImage("€", 28, 2));
  QuitFigures::Quitter withoutCurrency = m_quitter;
  withoutCurrency.currency.reset();
  // Without a currency the amount loses its symbol, while the icon goes back to the locale's
  // dollar coin.
  m_controller->handleSyncResult(withoutCurrency);
  EXPECT_EQ(texts(&DataRowController::topLabel).at(2), "50");
  EXPECT_EQ(interfaceIcon(m_table->InterfaceTable::rowController(2)),
            *QuitFigures::CoinImage::coinImage("$", 28, 2));
}

TEST_F(InterfaceControllerTest, ACoinThatCannotBeDrawnGivesTheMoneyImage) {
  DataRowController row(2);
  // A single space is a symbol for which no coin can be made, so configure() has to fall back to
  // the image named in the model.
  row.configure({"1", "saved", DataRowController::Image::money, QString(" ")});
  EXPECT_EQ(interfaceIcon(&row), WidgetImages::named("money", 28, 2));
}

TEST_F(InterfaceControllerTest, ImagesAreNamedByTheirRawValues) {
  for (const auto image : {DataRowController::Image::time, DataRowController::Image::money,
                           DataRowController::Image::flame, DataRowController::Image::calendar}) {
    EXPECT_EQ(DataRowController::imageFromRawValue(DataRowController::rawValue(image)), image);
  }
  EXPECT_EQ(DataRowController::rawValue(DataRowController::Image::flame), "flame");
  // Names match by exact case, and an empty name matches no image.
  EXPECT_FALSE(DataRowController::imageFromRawValue("Flame"));
  EXPECT_FALSE(DataRowController::imageFromRawValue(""));
}

}  // namespace
