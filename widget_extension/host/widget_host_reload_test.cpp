/*
 * Follows a reload from end to end with the phone's bundle: a host starts with no quitter
 * published, one is stored in the app group, a reload is asked for through the channel, and the
 * JSON beside the picture must then hold the figures. Dates come from a virtual clock, while the
 * test waits for renders in the real event loop.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/app_group_store.h"
#include "platform/app_paths.h"
#include "platform/widget_reload_channel.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"
#include "widget_extension/core/shared_quitter_loader.h"
#include "widget_extension/extension/my_widget_bundle.h"
#include "widget_extension/extension/widget_timeline_provider.h"
#include "widget_extension/host/widget_host.h"
#include "widget_extension/host/widget_reload_listener.h"

namespace {

// The phone's extension in a host on this home's app group, as the system would run it.
class WidgetHostReloadTest : public ::testing::Test {
 protected:
  // The English locale is set before the bundle is built, since the expected texts depend on it;
  // TearDown puts the old one back.
  void SetUp() override {
    m_locale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    WidgetHost::Setup setup;
    // Ten days after the quit moment below.
    m_clock =
        std::make_shared<VirtualClock>(QDateTime(QDate(2020, 10, 20), QTime(12, 24, 42), Qt::UTC));
    auto provider = std::make_shared<WidgetTimelineProvider>(
        [] { return QuitFigures::loadSharedQuitter(); }, m_clock);
    setup.bundle = MyWidgetBundle(ExtensionBuild::phone, provider).body({18, 0});
    setup.placements = {{"Velmora! Main", WidgetFamily::systemMedium}};
    setup.environment.systemVersion = {18, 0};
    setup.outputFolder = m_output.path();
    setup.clock = m_clock;
    // One virtual clock serves as time and scheduler, and the test does not move it: the second
    // render comes from the reload request, not from time passing.
    setup.scheduler = m_clock;
    m_host = std::make_unique<WidgetHost>(std::move(setup));
  }
  void TearDown() override { QLocale::setDefault(m_locale); }

  QStringList nextRenderedTexts() {
    // The spy sees just the renders emitted from here on, so this must be called before control
    // goes back to the event loop. On failure a marker text is returned, which lets the comparison
    // show the cause.
    QSignalSpy rendered(m_host.get(), &WidgetHost::rendered);
    if (!rendered.wait(10000)) return {"<nothing rendered>"};
    QFile file(m_output.filePath("Velmora__Main-systemMedium.json"));
    if (!file.open(QIODevice::ReadOnly)) return {"<no texts>"};
    QStringList texts;
    for (const QJsonValue& text : QJsonDocument::fromJson(file.readAll())["texts"].toArray()) {
      texts.append(text.toString());
    }
    return texts;
  }

  QLocale m_locale;
  QTemporaryDir m_output;
  std::shared_ptr<VirtualClock> m_clock;
  std::unique_ptr<WidgetHost> m_host;
};

TEST_F(WidgetHostReloadTest, AHostStartedBeforeAnyPublishShowsTheFiguresOnceThePhoneAsks) {
  WidgetReloadListener listener;
  QString error;
  ASSERT_TRUE(listener.listen(AppPaths::appGroup(), &error)) << error.toStdString();
  QObject::connect(&listener, &WidgetReloadListener::reloadRequested, m_host.get(),
                   &WidgetHost::reloadAllTimelines);
  m_host->start();
  // With no quitter stored, each figure is shown as "..." before its caption.
  EXPECT_EQ(nextRenderedTexts(),
            (QStringList{"...", "days without smoking", "...", "money saved", "...",
                         "cigarettes not smoked", "...", "time won back"}));

  AppGroupStore group(AppPaths::appGroup());
  ASSERT_TRUE(waitForTask(group.setString(
      QuitFigures::SharedQuitterLoader::kKey,
      R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerDay":24,"cigarettesPerPack":20,)"
      R"("packPrice":10.0,"currency":{"name":"Euro","namePlural":"euros","symbol":"€",)"
      R"("symbol_on_left":false,"space_between_amount_and_symbol":true}})")));
  WidgetReloadChannel::requestReload(AppPaths::appGroup());
  // Ten days at 24 a day are 240 cigarettes, or 12 packs of 20; at 10.0 a pack that is 120 €, the
  // symbol on the right after a space, as the stored currency says.
  EXPECT_EQ(nextRenderedTexts(),
            (QStringList{"10", "days without smoking", "120 €", "money saved", "240",
                         "cigarettes not smoked", "1 day", "time won back"}));
}

}  // namespace
