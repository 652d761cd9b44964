#include "quitter/usecase/stats/api/external_quit_data.h"

#include <gtest/gtest.h>

#include <QTimeZone>

TEST(ExternalQuitDataTest, TravelsThroughRouteArgumentsAndOnlyWhole) {
  const Quitter quitter(QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc()), 20, 12, 6.5,
                        std::nullopt);
  const std::optional<ExternalQuitData> back =
      ExternalQuitData::fromArguments(ExternalQuitData{"moss", quitter}.toArguments());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nick, "moss");
  EXPECT_EQ(back->quitter, quitter);

  EXPECT_FALSE(ExternalQuitData::fromArguments({}));
  EXPECT_FALSE(ExternalQuitData::fromArguments({{"profileNick", "moss"}}));
  EXPECT_FALSE(ExternalQuitData::fromArguments({{"profileNick", "moss"}, {"profileQuitter", 3}}));
}
