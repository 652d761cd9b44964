// The phone app, the watch app and the widget hosts of both as programs, each on its own home,
// as a person runs them: quit data entered on the phone reach the watch's table and widgets
// and the phone's widgets, and the watch keeps them while the phone is closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "common/infrastructure/native/native_platform_notifier.h"
#include "platform/app_paths.h"
#include "platform/phone_watch_session.h"
#include "platform/preference_file_reader.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/setup_dependencies.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

class WatchProgramTest : public ::testing::Test {
 protected:
  // Starting programs, their renders and the link are real I/O.
  static constexpr int kWatchProgramWaitMs = 20000;

  static QString build(const QString& path) {
    return QCoreApplication::applicationDirPath() + "/" + path;
  }
  static QString watchProgram() { return build("watch_extension/app/velmora-watch"); }
  static QString widgetHostProgram() { return build("widget_extension/host/velmora-widget-host"); }

  void SetUp() override {
    if (!QFile::exists(watchProgram()) || !QFile::exists(widgetHostProgram())) {
      GTEST_SKIP() << "velmora-watch or velmora-widget-host is not built";
    }
    forgetProductionGetIt();
    waitForTask(setupProductionGetIt(std::make_shared<VirtualClock>()));
  }

  void TearDown() override {
    for (QProcess* program : {&m_watch, &m_phoneWidgets, &m_watchWidgets}) {
      if (program->state() == QProcess::NotRunning) continue;
      program->terminate();
      if (!program->waitForFinished(kWatchProgramWaitMs)) program->kill();
    }
    forgetProductionGetIt();
  }

  // A program of the watch's home.
  void startOnWatch(QProcess& program, const QString& path, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_HOME", m_watchHome.path());
    environment.remove("VELMORA_APP_GROUP");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(path, arguments);
  }

  // Runs the loop (the phone answers the watch on it) until `done` holds or time runs out.
  static bool until(const std::function<bool()>& done) {
    QDeadlineTimer deadline(kWatchProgramWaitMs);
    while (!deadline.hasExpired()) {
      QCoreApplication::processEvents();
      if (done()) return true;
      QThread::msleep(10);
    }
    return done();
  }

  static QStringList widgetTexts(const QString& home, const QString& stem) {
    QFile file(home + "/widgets/" + stem + ".json");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList texts;
    for (const QJsonValue& text : QJsonDocument::fromJson(file.readAll())["texts"].toArray()) {
      texts.append(text.toString());
    }
    return texts;
  }

  // The watch's table as a fresh start of the watch app shows it.
  QStringList watchTableFigures() {
    QProcess screenshot;
    const QString png = m_watchHome.path() + "/table.png";
    QFile::remove(m_watchHome.path() + "/table.json");
    startOnWatch(screenshot, watchProgram(), {"--screenshot", png});
    EXPECT_TRUE(until([&] { return screenshot.state() == QProcess::NotRunning; }));
    EXPECT_EQ(screenshot.exitCode(), 0);
    QFile file(m_watchHome.path() + "/table.json");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList figures;
    for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll())["rows"].toArray()) {
      figures.append(row["top"].toString());
    }
    return figures;
  }

  void enterQuitData(int cigarettesPerDay) {
    // What the onboarding and the quit-data editor do: save, then tell the native host.
    const QDateTime quitDate = QDateTime::currentDateTimeUtc().addDays(-10);
    waitForTask(QuitterDatabase().saveQuitter(
        Quitter(quitDate, /*cigarettesPerPack=*/20, cigarettesPerDay, 1.0, std::nullopt)));
    waitForTask(NativePlatformNotifier().notifyQuitterUpdate());
  }

  std::optional<QString> watchStored(const QString& database, const QString& key) const {
    return PreferenceFileReader::readString(m_watchHome.path() + "/" + database, key);
  }

  QTemporaryDir m_watchHome;
  QProcess m_watch;
  QProcess m_phoneWidgets;
  QProcess m_watchWidgets;
};

TEST_F(WatchProgramTest, QuitDataEnteredOnThePhoneReachTheWatchItsWidgetsAndThePhonesWidgets) {
  const QString widget = "cigsAvoided:accessoryCircular";
  const QString stem = "cigsAvoided-accessoryCircular";
  m_phoneWidgets.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_phoneWidgets.start(widgetHostProgram(), {"--widget", widget});
  startOnWatch(m_watchWidgets, widgetHostProgram(),
               {"--extension", build("widget_extension/plugins/VelmoraWidgetWatchExtension.so"),
                "--widget", widget});
  ASSERT_TRUE(until([&] {
    return widgetTexts(AppPaths::home(), stem).contains("...") &&
           widgetTexts(m_watchHome.path(), stem).contains("...");
  }));

  // The watch started after the data were entered asks the phone for them.
  enterQuitData(20);
  EXPECT_EQ(watchTableFigures(), (QStringList{"10", "200", "10", "0 days"}));
  EXPECT_TRUE(until([&] { return widgetTexts(AppPaths::home(), stem).contains("200"); }));
  EXPECT_TRUE(until([&] { return widgetTexts(m_watchHome.path(), stem).contains("200"); }))
      << widgetTexts(m_watchHome.path(), stem).join(", ").toStdString();
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  EXPECT_TRUE(until([&] {
    return getIt<PreferenceStore>()->getString("lastAppleWatchAppOpenDate") == today;
  })) << "the phone notes the day the watch app was opened";

  // A running watch is handed new data as they are entered.
  startOnWatch(m_watch, watchProgram(), {});
  ASSERT_TRUE(until([&] { return getIt<PhoneWatchSession>()->isReachable(); }));
  enterQuitData(30);
  EXPECT_TRUE(until([&] { return widgetTexts(m_watchHome.path(), stem).contains("300"); }))
      << widgetTexts(m_watchHome.path(), stem).join(", ").toStdString();
  EXPECT_TRUE(until([&] { return widgetTexts(AppPaths::home(), stem).contains("300"); }));
  EXPECT_TRUE(watchStored("preferences.sqlite", "flutter.quitter")->contains(R"("cigarettesPerDay":30)"));
  EXPECT_EQ(watchStored("app_group/group.sqlite", "flutter.quitter"),
            watchStored("preferences.sqlite", "flutter.quitter"));
  EXPECT_EQ(watchStored("preferences.sqlite", "last_apple_watch_app_open_date"), today);

  // The watch restarted while the phone is closed still shows the last figures.
  m_watch.terminate();
  ASSERT_TRUE(m_watch.waitForFinished(kWatchProgramWaitMs));
  forgetProductionGetIt();
  EXPECT_EQ(watchTableFigures(), (QStringList{"10", "300", "15", "1 day"}));
}

}  // namespace
