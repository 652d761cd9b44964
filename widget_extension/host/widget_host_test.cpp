/*
 * Drives WidgetHost with a scripted provider and a virtual clock, and judges it by the files it
 * writes and the requests it makes. A typical test queues timelines in m_provider, builds a host
 * from setup(), starts it and moves the clock. The content function puts an entry's text and the
 * family into one label, so the texts in the JSON tell which entry was drawn for which placement.
 * By default the provider answers inside the request, so results can be checked without an event
 * loop.
 */
#include "widget_extension/host/widget_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "testing/virtual_clock.h"

namespace {

// The virtual clock starts here, and the entries' dates are offsets from it.
const QDateTime kTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// The permission bits of a path; none (01000) when it is missing.
unsigned widgetHostFileMode(const QString& path) {
  struct stat status {};
  // The mask leaves 0777 at most, so 01000 cannot be taken for the mode of an existing path.
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 01000u;
}

class DatedEntry : public TimelineEntry {
 public:
  DatedEntry(QDateTime date, QString text) : m_date(std::move(date)), m_text(std::move(text)) {}
  QDateTime date() const override { return m_date; }
  const QString& text() const { return m_text; }

 private:
  QDateTime m_date;
  QString m_text;
};

// Hands out the timelines it is given, in order, at once or when told.
class ScriptedProvider : public TimelineProvider {
 public:
  // The host asks for timelines alone, so the placeholder and the snapshot have nothing to give.
  std::shared_ptr<const TimelineEntry> placeholder() const override { return nullptr; }
  void getSnapshot(std::function<void(std::shared_ptr<const TimelineEntry>)>) const override {}
  void getTimeline(std::function<void(Timeline)> completion) const override {
    ++requests;
    // Queued even when it is answered at once, so both ways go through deliverNext and requests
    // are answered oldest first.
    pending.push_back(std::move(completion));
    if (answerAtOnce) deliverNext();
  }
  // Answers the oldest request with the next of `timelines` (an empty timeline when none is left).
  void deliverNext() const {
    // Taken out of the queue before it is called, as the completion runs host code, which might
    // make another request and change the queue.
    auto completion = std::move(pending.front());
    pending.erase(pending.begin());
    completion(timelines.empty() ? Timeline{} : timelines.takeFirst());
  }

  // Mutable because the provider's interface is const, while the script has to count requests and
  // use up its answers.
  mutable int requests = 0;
  mutable std::vector<std::function<void(Timeline)>> pending;
  mutable QList<Timeline> timelines;
  bool answerAtOnce = true;
};

// The default policy makes the host ask again after the last entry; a test that wants no such
// request passes `never`.
Timeline timelineOf(const QList<std::pair<QDateTime, QString>>& entries,
                    Timeline::ReloadPolicy policy = Timeline::ReloadPolicy::atEnd) {
  Timeline timeline;
  for (const auto& [date, text] : entries) {
    timeline.entries.push_back(std::make_shared<DatedEntry>(date, text));
  }
  timeline.policy = policy;
  return timeline;
}

class WidgetHostTest : public ::testing::Test {
 protected:
  WidgetHost::Setup setup(QList<WidgetPlacement> placements = {
                              {"plain", WidgetFamily::systemSmall}}) {
    WidgetConfiguration configuration;
    configuration.kind = "plain";
    configuration.supportedFamilies = {WidgetFamily::systemSmall, WidgetFamily::accessoryInline};
    configuration.provider = m_provider;
    // The cast holds because the timelines of these tests are built by timelineOf, which makes
    // DatedEntry objects.
    configuration.content = [](const TimelineEntry& entry, const WidgetEnvironment& environment) {
      auto label = std::make_unique<QLabel>(static_cast<const DatedEntry&>(entry).text() + " in " +
                                            WidgetFamilies::name(environment.family));
      return std::unique_ptr<QWidget>(std::move(label));
    };
    WidgetHost::Setup setup;
    setup.bundle = {configuration};
    setup.placements = std::move(placements);
    // The family is a filler here: the host replaces it with each placement's own. The scale of 2
    // decides the picture's size in pixels.
    setup.environment = WidgetEnvironment{WidgetFamily::systemSmall, 2.0, {18, 0}, false};
    setup.outputFolder = m_output.path();
    setup.clock = m_clock;
    // The clock is the scheduler as well, so advancing it also runs the timers that come due.
    setup.scheduler = m_clock;
    return setup;
  }

  // A missing file gives an empty object, so checks on its values fail instead of crashing.
  QJsonObject written(const QString& stem = "plain-systemSmall") const {
    QFile file(m_output.filePath(stem + ".json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }
  QStringList writtenTexts(const QString& stem = "plain-systemSmall") const {
    QStringList texts;
    for (const QJsonValue& text : written(stem)["texts"].toArray()) texts.append(text.toString());
    return texts;
  }

  QTemporaryDir m_output;
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>(kTen);
  std::shared_ptr<ScriptedProvider> m_provider = std::make_shared<ScriptedProvider>();
};

TEST_F(WidgetHostTest, RendersTheCurrentEntryAndEachLaterOneWhenItsDateComes) {
  m_provider->timelines = {timelineOf({{kTen.addSecs(-600), "past"},
                                       {kTen.addSecs(-60), "current"},
                                       {kTen.addSecs(1800), "later"},
                                       {kTen.addSecs(3600), "last"}})};
  WidgetHost host(setup());
  host.start();
  // The entries at -600 s and -60 s have both come, and the more recent one counts.
  EXPECT_EQ(writtenTexts(), QStringList{"current in systemSmall"});
  EXPECT_EQ(written()["date"].toString(), kTen.addSecs(-60).toString(Qt::ISODateWithMs));
  EXPECT_EQ(written()["kind"].toString(), "plain");
  QImage picture(m_output.filePath("plain-systemSmall.png"));
  // The small family's 170 points a side at 2 pixels per point.
  EXPECT_EQ(picture.size(), QSize(340, 340));
  // One minute short of the entry at 1800 s, so the picture must not change yet.
  m_clock->advance(std::chrono::minutes(29));
  EXPECT_EQ(writtenTexts(), QStringList{"current in systemSmall"});
  m_clock->advance(std::chrono::minutes(1));
  EXPECT_EQ(writtenTexts(), QStringList{"later in systemSmall"});
  // The timeline still has an entry ahead, so there is no reason to ask for a new one.
  EXPECT_EQ(m_provider->requests, 1);
}

TEST_F(WidgetHostTest, AsksForANewTimelineOnceTheLastEntryHasPassed) {
  m_provider->timelines = {timelineOf({{kTen, "first"}, {kTen.addSecs(3 * 3600), "end"}}),
                           timelineOf({{kTen.addSecs(3 * 3600), "renewed"}})};
  WidgetHost host(setup());
  host.start();
  m_clock->advance(std::chrono::minutes(179));
  EXPECT_EQ(m_provider->requests, 1);
  // At 13:00 the last entry is drawn and its reload is due at once, as the least time after the
  // 10:00 request ended at 10:05. Both happen within this one advance.
  m_clock->advance(std::chrono::minutes(1));
  EXPECT_EQ(m_provider->requests, 2);
  EXPECT_EQ(writtenTexts(), QStringList{"renewed in systemSmall"});
}

TEST_F(WidgetHostTest, ATimelineThatEndsAtOnceIsAskedAgainOnlyAfterTheLeastTime) {
  // Each timeline ends with its only entry, dated at the start. Without the least time the host
  // would ask again at once and run through them all.
  for (int i = 0; i < 4; ++i) m_provider->timelines.append(timelineOf({{kTen, "only"}}));
  WidgetHost host(setup());
  host.start();
  m_clock->advance(std::chrono::minutes(4));
  EXPECT_EQ(m_provider->requests, 1);
  // The first request was made at 10:00, so the reload is due at 10:05.
  m_clock->advance(std::chrono::minutes(1));
  EXPECT_EQ(m_provider->requests, 2);
}

TEST_F(WidgetHostTest, AReloadAsksEveryPlacedWidgetAgainAndTheLastRequestWins) {
  m_provider->answerAtOnce = false;
  // With the policy `never`, the start and the reload stay the only two requests.
  m_provider->timelines = {timelineOf({{kTen, "reloaded"}}, Timeline::ReloadPolicy::never)};
  WidgetHost host(setup({{"plain", WidgetFamily::systemSmall}}));
  host.start();
  host.reloadAllTimelines();
  ASSERT_EQ(m_provider->pending.size(), 2u);
  // The reload's answer comes first; the older answer arriving later is dropped.
  std::swap(m_provider->pending[0], m_provider->pending[1]);
  m_provider->deliverNext();
  // Replaced only now, so that the older request is the one that gets the stale text.
  m_provider->timelines = {timelineOf({{kTen, "stale"}})};
  // Answers request 1 after request 2 has been shown, so takeTimeline drops it.
  m_provider->deliverNext();
  EXPECT_EQ(writtenTexts(), QStringList{"reloaded in systemSmall"});
}

TEST_F(WidgetHostTest, EachPlacementHasItsOwnPictureAndAnswersAfterTheHostIsGoneAreDropped) {
  // One timeline is enough for the two placements below, because they share the provider's
  // request.
  m_provider->timelines = {timelineOf({{kTen, "a"}})};
  {
    WidgetHost host(
        setup({{"plain", WidgetFamily::systemSmall}, {"plain", WidgetFamily::accessoryInline}}));
    QSignalSpy rendered(&host, &WidgetHost::rendered);
    host.start();
    EXPECT_EQ(rendered.size(), 2);
  }
  EXPECT_EQ(writtenTexts("plain-systemSmall"), QStringList{"a in systemSmall"});
  EXPECT_EQ(writtenTexts("plain-accessoryInline"), QStringList{"a in accessoryInline"});
  // From here on answers wait in `pending`, so a completion can outlive its host.
  m_provider->answerAtOnce = false;
  {
    WidgetHost host(setup());
    host.start();
  }
  m_provider->timelines = {timelineOf({{kTen, "late"}})};
  // Runs the completion of a destroyed host: its guard returns before the host is touched, and the
  // first host's file stays as it was.
  m_provider->deliverNext();
  EXPECT_EQ(writtenTexts("plain-systemSmall"), QStringList{"a in systemSmall"});
}

// Each request reads the quit data: a store held locked would hold up one read per placement.
TEST_F(WidgetHostTest, PlacementsOfOneProviderShareEachRequestAndAnotherProviderIsAskedApart) {
  WidgetHost::Setup shared = setup({{"plain", WidgetFamily::systemSmall},
                                    {"plain", WidgetFamily::accessoryInline},
                                    {"apart", WidgetFamily::systemSmall}});
  // A copy with the same content function and families; its kind and provider set it apart.
  WidgetConfiguration apart = shared.bundle.first();
  apart.kind = "apart";
  const auto apartProvider = std::make_shared<ScriptedProvider>();
  apart.provider = apartProvider;
  shared.bundle.append(apart);
  const QDateTime end = kTen.addSecs(3 * 3600);
  // Three timelines for three requests: at the start, at 13:00 and for the reload.
  for (ScriptedProvider* provider : {m_provider.get(), apartProvider.get()}) {
    provider->timelines = {timelineOf({{kTen, "first"}, {end, "last"}}),
                           timelineOf({{end, "renewed"}}), timelineOf({{end, "reloaded"}})};
  }
  WidgetHost host(std::move(shared));
  QSignalSpy rendered(&host, &WidgetHost::rendered);
  host.start();
  // Three placements on two providers make one request each, yet three pictures.
  EXPECT_EQ(m_provider->requests, 1);
  EXPECT_EQ(apartProvider->requests, 1);
  EXPECT_EQ(rendered.size(), 3);
  EXPECT_EQ(writtenTexts("plain-accessoryInline"), QStringList{"first in accessoryInline"});

  // Both plain placements reach their end at 13:00. The first reload to fire takes the other
  // along, so the count rises by one and not by two.
  m_clock->advance(std::chrono::hours(3));
  EXPECT_EQ(m_provider->requests, 2);
  EXPECT_EQ(apartProvider->requests, 2);
  for (const QString stem : {"plain-systemSmall", "plain-accessoryInline", "apart-systemSmall"}) {
    SCOPED_TRACE(stem.toStdString());
    // value(0) gives an empty text when nothing was written, so the check fails instead of reading
    // past the end.
    EXPECT_TRUE(writtenTexts(stem).value(0).startsWith("renewed in "));
  }

  host.reloadAllTimelines();
  EXPECT_EQ(m_provider->requests, 3);
  EXPECT_EQ(apartProvider->requests, 3);
  EXPECT_EQ(writtenTexts("plain-systemSmall"), QStringList{"reloaded in systemSmall"});
  EXPECT_EQ(writtenTexts("apart-systemSmall"), QStringList{"reloaded in systemSmall"});
}

TEST_F(WidgetHostTest, PlacementsTheBundleCannotMakeAreNamed) {
  const auto bundle = setup().bundle;
  EXPECT_EQ(WidgetHost::refusedPlacements(bundle, {{"plain", WidgetFamily::accessoryInline}}),
            QStringList());
  // Refusals come in the order of the placements, with different messages for an unknown kind and
  // for a family the kind does not offer.
  EXPECT_EQ(WidgetHost::refusedPlacements(bundle, {{"fancy", WidgetFamily::systemSmall},
                                                   {"plain", WidgetFamily::systemMedium}}),
            (QStringList{"no widget of the kind \"fancy\"",
                         "\"plain\" cannot be placed as systemMedium on this system"}));
  EXPECT_EQ(WidgetHost::everyPlacement(bundle),
            (QList<WidgetPlacement>{{"plain", WidgetFamily::systemSmall},
                                    {"plain", WidgetFamily::accessoryInline}}));
  EXPECT_EQ(WidgetHost::fileStem({"Velmora! Main", WidgetFamily::systemMedium}),
            "Velmora__Main-systemMedium");
  EXPECT_EQ(WidgetHost::fileStem({"../x/y", WidgetFamily::systemSmall}), "___x_y-systemSmall");
}

}  // namespace

TEST_F(WidgetHostTest, TheOutputIsTheUsersAloneWhateverTheUmaskOrAnOlderCopy) {
  // A folder and a picture as an older host left them, under a permissive umask.
  const mode_t umaskBefore = ::umask(022);
  const QString folder = m_output.filePath("widgets");
  ASSERT_TRUE(QDir().mkpath(folder));
  // The folder gets mode 0755 and the picture 0644, so a host that kept the old permissions would
  // fail the checks below.
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther));
  QFile older(folder + "/plain-systemSmall.png");
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.close();
  ASSERT_TRUE(older.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                   QFile::ReadOther));
  m_provider->timelines = {timelineOf({{kTen, "now"}})};
  WidgetHost::Setup widgetsSetup = setup();
  widgetsSetup.outputFolder = folder;
  WidgetHost host(std::move(widgetsSetup));
  // The provider answers at once, so both files are written within this call, while the umask of
  // 022 still holds. The umask belongs to the whole process, so it is put back right after.
  host.start();
  ::umask(umaskBefore);

  EXPECT_EQ(widgetHostFileMode(folder), 0700u);
  for (const char* file : {"/plain-systemSmall.png", "/plain-systemSmall.json"}) {
    EXPECT_EQ(widgetHostFileMode(folder + file), 0600u) << file;
  }
  // The older picture was empty, so a size above 0 shows that it was replaced.
  EXPECT_GT(QFileInfo(folder + "/plain-systemSmall.png").size(), 0) << "the picture was written";
}

TEST_F(WidgetHostTest, AMissingOutputFolderIsMadePrivate) {
  m_provider->timelines = {timelineOf({{kTen, "now"}})};
  WidgetHost::Setup widgetsSetup = setup();
  // Neither `home` nor `widgets` exists yet, so both levels have to be created on the way to the
  // first picture.
  widgetsSetup.outputFolder = m_output.filePath("home/widgets");
  WidgetHost host(std::move(widgetsSetup));
  host.start();
  EXPECT_EQ(widgetHostFileMode(m_output.filePath("home/widgets")), 0700u);
  EXPECT_TRUE(QFile::exists(m_output.filePath("home/widgets/plain-systemSmall.png")));
}
