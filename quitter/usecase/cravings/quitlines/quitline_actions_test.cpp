/*
 * Tests the helpers behind the cards without any widgets: the addresses built for calls and
 * messages, the exception for a refused call, and the events of the tracker. A substitute opener
 * records each address and decides whether opening succeeds, so nothing is really dialled.
 */
#include <gtest/gtest.h>

#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "quitter/usecase/cravings/quitlines/phone_number_caller.h"
#include "quitter/usecase/cravings/quitlines/quitlines_tracker.h"
#include "quitter/usecase/cravings/quitlines/sms_sender.h"
#include "testing/wait_for_task.h"

namespace {

class QuitlineActionsTest : public ::testing::Test {
 protected:
  void TearDown() override { ServiceRegistry::instance().reset(); }

  CravingsTestServices services;
  // Its initializer reads `services`, so it must stay declared after it.
  std::shared_ptr<AppUrlLauncher> launcher = std::make_shared<AppUrlLauncher>(services.urlOpener);
};

TEST_F(QuitlineActionsTest, DialsTheNumberWithoutSpacesKeepingDashesAndPlus) {
  struct Case {
    const char* number;
    const char* address;
  };
  for (const Case& c : {Case{"0800 778 778", "tel:0800778778"},
                        Case{"1-800-784-8669", "tel:1-800-784-8669"},
                        Case{"+31 6 1234 5678", "tel:+31612345678"}}) {
    // Adds the number to a failure message, which would otherwise not tell which case broke.
    SCOPED_TRACE(c.number);
    EXPECT_EQ(PhoneNumberCaller::telAddress(c.number), c.address);
  }
  // The temporary caller lives until the end of this statement, and so through the whole wait.
  waitForTask(PhoneNumberCaller(launcher).callPhoneNumber("0800 8 31 31 31"));
  ASSERT_EQ(services.urlOpener->calls.size(), 1);
  EXPECT_EQ(services.urlOpener->calls[0].url.toString(), "tel:08008313131");
}

TEST_F(QuitlineActionsTest, ACallThePlatformCannotStartThrows) {
  // The opener now answers false, which callPhoneNumber turns into the exception; waitForTask
  // passes it on to the check.
  services.urlOpener->answer = false;
  EXPECT_THROW(waitForTask(PhoneNumberCaller(launcher).callPhoneNumber("171")),
               PhoneCallNotMadeException);
}

TEST_F(QuitlineActionsTest, TheSmsAddressCarriesTheBodyAsAUriComponent) {
  // Spaces leave the number as they do for calls, and a missing body still yields an empty "body="
  // part.
  EXPECT_EQ(SmsSender::smsAddress("47 848", QString("QUIT")), "sms:47848&body=QUIT");
  EXPECT_EQ(SmsSender::smsAddress("4006", std::nullopt), "sms:4006&body=");
  // The space, "&" and "?" become %20, %26 and %3F. A bare "&" in the text would read as the start
  // of another parameter.
  EXPECT_EQ(SmsSender::smsAddress("1", QString("stop & go?")), "sms:1&body=stop%20%26%20go%3F");
}

TEST_F(QuitlineActionsTest, EventsCarryTheCountryAndGoToProductAnalyticsToo) {
  const QuitlinesTracker tracker("NZ", std::make_shared<AnalyticsManager>());
  tracker.trackCall("0800 778 778");
  tracker.trackSmsSent("4006");
  tracker.trackWebOpened("https://quit.org.nz", "quit.org.nz");
  tracker.trackCustomService("ssb");
  const auto& events = services.analytics->events;
  ASSERT_EQ(events.size(), 4);
  EXPECT_EQ(events[0].name, "quitline_phone_call");
  EXPECT_EQ(events[0].parameters,
            (QJsonObject{{"country", "NZ"}, {"phone_number", "0800 778 778"}}));
  EXPECT_EQ(events[1].name, "quitline_sms_sent");
  EXPECT_EQ(events[1].parameters, (QJsonObject{{"country", "NZ"}, {"phone_number", "4006"}}));
  EXPECT_EQ(events[2].name, "quitline_web_open");
  EXPECT_EQ(events[2].parameters, (QJsonObject{{"country", "NZ"},
                                               {"url", "https://quit.org.nz"},
                                               {"name", "quit.org.nz"}}));
  // The identifier becomes part of the event name, "ssb" giving this one, so changing an
  // identifier changes the event. The country is its only parameter.
  EXPECT_EQ(events[3].name, "quitline_custom_ssb_clicked");
  EXPECT_EQ(events[3].parameters, (QJsonObject{{"country", "NZ"}}));
  EXPECT_EQ(services.product->trackedNames().size(), 4);
}

}  // namespace
