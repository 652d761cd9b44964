// The phone app and the widget host as two programs on one home: quit data saved by the app
// reach the host's widgets without a restart of either.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include "common/infrastructure/native/native_platform_notifier.h"
#include "platform/app_paths.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/setup_dependencies.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

class WidgetHostProgramTest : public ::testing::Test {
 protected:
  // Starting a program and its first render are real I/O.
  static constexpr int kProgramWaitMs = 20000;

  static QString hostProgram() {
    return QCoreApplication::applicationDirPath() + "/widget_extension/host/velmora-widget-host";
  }

  void SetUp() override {
    if (!QFile::exists(hostProgram())) GTEST_SKIP() << "velmora-widget-host is not built";
    forgetProductionGetIt();
    waitForTask(setupProductionGetIt(std::make_shared<VirtualClock>()));
  }

  void TearDown() override {
    if (m_host.state() != QProcess::NotRunning) {
      m_host.terminate();
      if (!m_host.waitForFinished(kProgramWaitMs)) m_host.kill();
    }
    forgetProductionGetIt();
  }

  // The texts of the host's medium main widget once `wanted` holds of them; the last seen else.
  QStringList textsOnceThey(const std::function<bool(const QStringList&)>& wanted) {
    const QString path = AppPaths::home() + "/widgets/Velmora__Main-systemMedium.json";
    QDeadlineTimer deadline(kProgramWaitMs);
    QStringList texts;
    while (!deadline.hasExpired()) {
      QCoreApplication::processEvents();
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) {
        texts.clear();
        for (const QJsonValue& text : QJsonDocument::fromJson(file.readAll())["texts"].toArray()) {
          texts.append(text.toString());
        }
        if (wanted(texts)) break;
      }
      QThread::msleep(20);
    }
    return texts;
  }

  QProcess m_host;
};

TEST_F(WidgetHostProgramTest, QuitDataSavedByTheAppReachTheRunningHostsWidgets) {
  m_host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_host.start(hostProgram(), {"--widget", "Velmora! Main:systemMedium"});
  const QStringList placeholder{"...", "days without smoking",  "...", "money saved",
                                "...", "cigarettes not smoked", "...", "time won back"};
  ASSERT_EQ(textsOnceThey([&](const QStringList& texts) { return texts == placeholder; }),
            placeholder);

  // What the onboarding and the quit-data editor do: save, then tell the native host. A pack
  // price of 0 is kept as stored; the app, and so the widgets, count it as 1.0 a pack.
  const QDateTime quitDate = QDateTime::currentDateTimeUtc().addDays(-10);
  waitForTask(QuitterDatabase().saveQuitter(Quitter(quitDate, 20, 20, 0.0, std::nullopt)));
  waitForTask(NativePlatformNotifier().notifyQuitterUpdate());

  const QStringList figures{"10",  "days without smoking",  "10",     "money saved",
                            "200", "cigarettes not smoked", "0 days", "time won back"};
  EXPECT_EQ(textsOnceThey([&](const QStringList& texts) { return texts == figures; }), figures);
  EXPECT_EQ(m_host.state(), QProcess::Running);
}

}  // namespace
