/*
 * Taps the widget cards one after another and checks what reaches the launcher and analytics. A
 * fake pinning service records each request with the events sent so far and answers false, as
 * after a cancelled dialog. The fixture registers it before showing the screen, and the test then
 * compares its records with the taps.
 */
#include "quitter/usecase/settings/companions/android_widgets_screen.h"

#include <gtest/gtest.h>

#include "common/widget/layout/app_card.h"
#include "platform/home_screen_widget_pinning.h"
#include "quitter/usecase/settings/companions/widget_picker_tracker.h"
#include "quitter/usecase/settings/settings_pages_test_support.h"

namespace {

// The launcher's pin dialog, which the user cancels; it notes what analytics had heard by then.
class CancelledPinning : public HomeScreenWidgetPinning {
 public:
  explicit CancelledPinning(std::shared_ptr<FakeAnalytics> analytics)
      : m_analytics(std::move(analytics)) {}

  QCoro::Task<bool> requestPinWidget(const QString& provider,
                                     const QString& qualifiedName) override {
    // The event names are taken at the moment of the request; read at the end of the test, they
    // could not show which came first.
    requests.append({provider, qualifiedName, m_analytics->eventNames()});
    co_return false;
  }

  struct Request {
    QString provider;
    QString qualifiedName;
    QStringList eventsBefore;
  };
  QList<Request> requests;

 private:
  std::shared_ptr<FakeAnalytics> m_analytics;
};

class AndroidWidgetsScreenTest : public SettingsPageTest {
 protected:
  void SetUp() override {
    SettingsPageTest::SetUp();
    pinning = std::make_shared<CancelledPinning>(services->analytics);
    auto& registry = ServiceRegistry::instance();
    registry.registerFactory<WidgetPickerTracker>(
        [] { return std::make_shared<WidgetPickerTracker>(); });
    // A single shared object, unlike the tracker above, so the requests of all the taps gather in
    // the instance the test reads.
    registry.registerSingleton<HomeScreenWidgetPinning>(pinning);
    show(new AndroidWidgetsScreen);
  }

  std::shared_ptr<CancelledPinning> pinning;
};

}  // namespace

TEST_F(AndroidWidgetsScreenTest, ATapReportsTheWidgetBeforeAskingToPinItAlsoWhenCancelled) {
  const QStringList providers{"RegularStatsWidgetProvider", "DaysQuitWidgetProvider",
                              "CigarettesWidgetProvider", "MoneySavedWidgetProvider"};
  for (const QString& provider : providers) {
    auto* card = fixture->find<AppCard>("widget_item_" + provider);
    ASSERT_TRUE(card) << provider.toStdString();
    fixture->click(card);
  }
  // Has to stop the test on a wrong count, because the loop below indexes the requests.
  ASSERT_EQ(pinning->requests.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pinning->requests[i].provider, providers[i]);
    EXPECT_EQ(pinning->requests[i].qualifiedName, "com.dornick.velmora.widget." + providers[i]);
    // The tap's own event is already in the list: the first request sees 1 event and the fourth
    // sees 4. Reporting after the request would give 0 for the first.
    EXPECT_EQ(pinning->requests[i].eventsBefore.size(), i + 1);
  }
  EXPECT_EQ(services->analytics->eventNames(),
            QStringList(4, QStringLiteral("widget_added_to_home_screen")));
}
