/*
 * Builds made-up sessions whose dates are offsets from the given now, so the gallery shows the
 * same states whenever it is opened. liveSessionSample() fills in what the samples share, such as
 * the expert and the video, and takes what differs as arguments.
 */
#include "quitter/usecase/live_sessions/live_sessions_gallery_samples.h"

namespace {

LiveSession liveSessionSample(const char* id, const QDateTime& date, LiveSessionStatus status,
                              std::optional<int> type, const char* title, const char* description) {
  LiveSession session;
  session.id = QString::fromLatin1(id);
  session.sessionType = type;
  session.date = date;
  session.youtubeVideoId = QStringLiteral("aBcD_1234-x");
  session.status = status;
  // Only a starting value: heldGallerySessions() overwrites it with the user's language, while the
  // texts stay English.
  session.language = QStringLiteral("en");
  session.expertName = QStringLiteral("Tarvel");
  session.expertSurname = QStringLiteral("Ondramo");
  session.expertAvatarUrl = QStringLiteral("https://static.velmora.example/experts/tarvel-ondramo.jpg");
  session.expertJobTitle = QStringLiteral("Psychologist, expert in smoking cessation");
  session.expertBio = QStringLiteral("Tarvel has helped thousands of people quit smoking.");
  // Any type at all gives the question-and-answer prefix, not just type 4; a sample without a type
  // becomes a talk.
  session.sessionPrefix = type ? QStringLiteral("Questions and answers") : QStringLiteral("Talk");
  session.sessionTitle = QString::fromUtf8(title);
  session.sessionDescription = QString::fromUtf8(description);
  return session;
}

}  // namespace

// The order matters, because the gallery's detail screen takes element 1, the session 1800 seconds
// ahead; inserting one before it would change that picture. Being of type 4 and within the hour
// before its start, that session is also inside the window for early questions.
std::vector<LiveSession> liveSessionGallerySamples(const QDateTime& now) {
  return {
      liveSessionSample("streaming", now.addSecs(-600), LiveSessionStatus::live, 4,
                        "Your first smoke-free week",
                        "What happens in the body and the mind during the first seven days, and "
                        "how to get through the hardest moments."),
      liveSessionSample("soon", now.addSecs(1800), LiveSessionStatus::upcoming, 4,
                        "Ask the expert: cravings at work",
                        "Send your questions about cravings during the working day; the expert "
                        "answers them live."),
      liveSessionSample("next_week", now.addDays(7), LiveSessionStatus::upcoming, std::nullopt,
                        "Sleep after quitting",
                        "Why sleep can change after the last cigarette, and what helps you rest "
                        "well again."),
      liveSessionSample("recorded", now.addDays(-14), LiveSessionStatus::finished, std::nullopt,
                        "Staying smoke-free on holiday",
                        "Holidays bring new routines and old triggers: a plan for the days away."),
  };
}
