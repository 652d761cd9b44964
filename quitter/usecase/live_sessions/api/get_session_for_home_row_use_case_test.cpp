#include "quitter/usecase/live_sessions/api/get_session_for_home_row_use_case.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kHomeRowNow(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);

LiveSession sessionAt(const char* id, qint64 hoursFromNow) {
  LiveSession session;
  session.id = id;
  session.date = kHomeRowNow.addSecs(hoursFromNow * 3600);
  return session;
}

struct HomeRowCase {
  const char* name;
  std::vector<LiveSession> sessions;
  std::optional<QString> chosen;
};

TEST(GetSessionForHomeRowUseCase, PicksTheSoonestUpcomingElseTheLatestPast) {
  const HomeRowCase cases[] = {
      {"none", {}, std::nullopt},
      {"soonest upcoming", {sessionAt("later", 48), sessionAt("soon", 2), sessionAt("past", -1)}, "soon"},
      {"latest past", {sessionAt("old", -48), sessionAt("recent", -2)}, "recent"},
      {"starting now counts as past", {sessionAt("now", 0), sessionAt("older", -5)}, "now"},
  };
  for (const HomeRowCase& c : cases) {
    const std::optional<LiveSession> chosen =
        GetSessionForHomeRowUseCase(c.sessions, kHomeRowNow).launch();
    EXPECT_EQ(chosen ? std::optional<QString>(chosen->id) : std::nullopt, c.chosen) << c.name;
  }
}

}  // namespace
