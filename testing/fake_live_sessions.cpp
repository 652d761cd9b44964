#include "testing/fake_live_sessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "testing/fake_backend.h"

namespace {

QJsonObject fakeLiveSession(const QString& id, const QDateTime& date, const QString& status,
                            const QString& videoId, const QString& title,
                            const QString& description) {
  return QJsonObject{{"id", id},
                     {"sessionType", 1},
                     {"date", date.toMSecsSinceEpoch()},
                     {"youtubeVideoId", videoId},
                     {"status", status},
                     {"language", "en"},
                     {"expertName", "Maren"},
                     {"expertSurname", "Holt"},
                     {"expertAvatarUrl", ""},
                     {"expertJobTitle", "Smoking cessation counsellor"},
                     {"expertBio", "Maren has helped people stop smoking for fifteen years, in "
                                   "clinics and in groups."},
                     {"sessionPrefix", "Live Q&A"},
                     {"sessionTitle", title},
                     {"sessionDescription", description}};
}

}  // namespace

FakeLiveSessions::FakeLiveSessions(FakeBackend& backend, const QDateTime& now,
                                   bool liveSessionsEnabled) {
  const QJsonObject live = fakeLiveSession(
      "fake-live", now.addSecs(-10 * 60), "Live", "fakeLive001", "Getting through the first week",
      "Ask what you like about the first smoke-free days.");
  const QJsonObject upcoming =
      fakeLiveSession("fake-upcoming", now.addDays(2), "Upcoming", "fakeNext002",
                      "Cravings at work", "How to plan breaks without a cigarette.");
  const QJsonObject recorded =
      fakeLiveSession("fake-recorded", now.addDays(-7), "Finished", "fakePast003",
                      "Why one cigarette matters",
                      "The trap of \"just one\", and how to stay clear of it.");
  backend.liveSessions = QJsonArray{live, upcoming, recorded};
  for (const QJsonObject& session : {live, upcoming, recorded}) {
    backend.liveSessionStatuses.insert(session["id"].toString(), session["status"].toString());
  }
  backend.liveSessionStreamingNow = QJsonDocument(live).toJson(QJsonDocument::Compact);
  if (liveSessionsEnabled) backend.remoteConfig.insert(kLiveSessionsSwitch, true);
}
