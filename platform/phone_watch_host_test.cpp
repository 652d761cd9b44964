#include "platform/phone_watch_host.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include "platform/phone_watch_session.h"
#include "platform/preference_file_reader.h"
#include "platform/preference_store.h"
#include "platform/watch_session.h"

namespace {

constexpr int kPhoneWatchHostWaitMs = 5000;

// Keeps what the watch heard from the phone.
class HeardFromPhone : public WatchSessionDelegate {
 public:
  void activationDidComplete(WatchActivationState, const QString&) override {}
  void didReceiveMessage(const QJsonObject& message, const ReplyHandler& reply) override {
    record("message", message);
    reply({});
  }
  void didReceiveMessage(const QJsonObject& message) override { record("message", message); }
  void didReceiveApplicationContext(const QJsonObject& context) override {
    record("context", context);
  }
  void didReceiveUserInfo(const QJsonObject& userInfo) override { record("user info", userInfo); }

  QList<QPair<QString, QJsonObject>> heard() const {
    const QMutexLocker lock(&m_mutex);
    return m_heard;
  }

 private:
  void record(const QString& what, const QJsonObject& dictionary) {
    const QMutexLocker lock(&m_mutex);
    m_heard.append({what, dictionary});
  }

  mutable QMutex m_mutex;
  QList<QPair<QString, QJsonObject>> m_heard;
};

class PhoneWatchHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(m_session->listen(&error)) << error.toStdString();
    m_host.install();
  }

  std::optional<QString> storedOpenDate() const {
    return PreferenceFileReader::readString(m_preferences->path(), PhoneWatchHost::kOpenDateKey);
  }

  QTemporaryDir m_home;
  QString m_link = m_home.path() + "/link";
  std::optional<QString> m_published = QStringLiteral(R"({"quitDate":"2024-01-01T00:00:00.000Z"})");
  std::shared_ptr<PreferenceStore> m_preferences =
      std::make_shared<PreferenceStore>(m_home.path() + "/preferences.sqlite");
  std::shared_ptr<PhoneWatchSession> m_session = std::make_shared<PhoneWatchSession>(
      PhoneWatchSession::Setup{m_link, m_home.path(), {}});
  PhoneWatchHost m_host{m_session, [this] { return m_published; }, m_preferences};
};

TEST_F(PhoneWatchHostTest, AnUpdateRequestIsAnsweredWithThePublishedQuitData) {
  EXPECT_EQ(m_host.answer({{"updateRequest", ""}}),
            (QJsonObject{{"quitterJsonString", *m_published}}));
  m_published = std::nullopt;
  EXPECT_EQ(m_host.answer({{"updateRequest", ""}}), QJsonObject()) << "no data: {}";
  m_published = QString();
  EXPECT_EQ(m_host.answer({{"updateRequest", ""}}), QJsonObject());
}

TEST_F(PhoneWatchHostTest, OtherMessagesGetAnEmptyAnswer) {
  EXPECT_EQ(m_host.answer({}), QJsonObject());
  EXPECT_EQ(m_host.answer({{"quitterJsonString", "{}"}}), QJsonObject());
}

TEST_F(PhoneWatchHostTest, TheWatchsOpenDayIsNotedOnlyWhenItIsACalendarDay) {
  struct Case {
    QJsonValue value;
    bool noted;
  };
  const QList<Case> cases = {
      {"2024-13-01", false}, {"2024-02-30", false}, {"2024-1-01", false},
      {" 2024-01-01", false}, {"2024-01-01T00:00", false}, {"١٢٣٤-٠١-٠١", false},
      {20240101, false},     {QJsonValue(), false},  {"2024-02-29", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QJsonDocument(QJsonArray{c.value}).toJson().toStdString());
    m_host.answer({{"updateRequest", ""}, {"lastAppleWatchAppOpenDate", c.value}});
    if (c.noted) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return storedOpenDate().has_value(); },
                                  kPhoneWatchHostWaitMs));
      EXPECT_EQ(storedOpenDate(), c.value.toString());
    } else {
      EXPECT_FALSE(m_preferences->containsKey(PhoneWatchHost::kOpenDateKey));
    }
  }
}

TEST_F(PhoneWatchHostTest, NewQuitDataBecomeTheContextAndAMessageWhenTheWatchIsReachable) {
  m_host.pushQuitter("first");
  EXPECT_EQ(m_session->applicationContext(), (QJsonObject{{"quitterJsonString", "first"}}));
  HeardFromPhone heard;
  WatchSession::Setup setup;
  setup.linkFolder = m_link;
  setup.home = m_home.path() + "/watch";
  WatchSession watch(setup);
  watch.setDelegate(&heard);
  watch.activate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_session->isReachable(); }, kPhoneWatchHostWaitMs));
  m_host.pushQuitter("second");
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.heard().size() >= 3; }, kPhoneWatchHostWaitMs));
  const QList<QPair<QString, QJsonObject>> expected = {
      {"context", {{"quitterJsonString", "first"}}},
      {"context", {{"quitterJsonString", "second"}}},
      {"message", {{"quitterJsonString", "second"}}},
  };
  EXPECT_EQ(heard.heard(), expected);
  m_host.pushQuitter("");
  EXPECT_EQ(m_session->applicationContext(), QJsonObject()) << "no quit data any more";
}

}  // namespace
