#include "quitter/infrastructure/super_users_database.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

namespace {

SuperUsersDatabase database() {
  return SuperUsersDatabase(
      {{"admin1"}, {"Dev1"}, {"god1"}, {"staffer", "team.lead"}});
}

TEST(SuperUsersDatabase, MatchesEachListInLowerCase) {
  const SuperUsersDatabase users = database();
  EXPECT_TRUE(users.isChatAdmin(QString("ADMIN1")));
  EXPECT_FALSE(users.isChatAdmin(QString("dev1")));
  EXPECT_TRUE(users.shouldShowDebugScreen(QString("dev1")));
  EXPECT_FALSE(users.shouldShowDebugScreen(QString("admin1")));
  EXPECT_TRUE(users.isGod(QString("God1")));
  EXPECT_FALSE(users.isGod(QString("staffer")));
  EXPECT_TRUE(users.shouldShowStaffTick(QString("Team.Lead")));
  EXPECT_FALSE(users.shouldShowStaffTick(QString("team")));
}

TEST(SuperUsersDatabase, AbsentNickHasNoRole) {
  const SuperUsersDatabase users = database();
  EXPECT_FALSE(users.isChatAdmin(std::nullopt));
  EXPECT_FALSE(users.shouldShowDebugScreen(std::nullopt));
  EXPECT_FALSE(users.isGod(std::nullopt));
}

TEST(SuperUsersDatabase, StaffMemberDropsLeadingAtSignsButTheTickDoesNot) {
  const SuperUsersDatabase users = database();
  const struct {
    const char* nick;
    bool member;
    bool tick;
  } cases[] = {
      {"staffer", true, true},  {"@STAFFER", true, false}, {"@@Staffer", true, false},
      {"staff@er", false, false}, {"x@staffer", false, false}, {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(users.isStaffMember(c.nick), c.member) << c.nick;
    EXPECT_EQ(users.shouldShowStaffTick(c.nick), c.tick) << c.nick;
  }
}

TEST(SuperUsersDatabase, TheEnvironmentGivesTheDeveloperListInAnyCase) {
  const auto restore = qScopeGuard([] { qunsetenv(SuperUsersDatabase::kDebugScreenVariable); });
  const struct {
    const char* list;
    std::optional<QString> nick;
    bool shown;
  } cases[] = {
      {"dev", QString("DEV"), true},        {" Dev , other", QString("dEv"), true},
      {"dev", QString("developer"), false}, {"dev", std::nullopt, false},
      {"", QString("dev"), false},          {",", QString(""), false},
  };
  for (const auto& c : cases) {
    qputenv(SuperUsersDatabase::kDebugScreenVariable, c.list);
    EXPECT_EQ(SuperUsersDatabase().shouldShowDebugScreen(c.nick), c.shown)
        << c.list << " / " << c.nick.value_or("(none)").toStdString();
  }
}

}  // namespace
