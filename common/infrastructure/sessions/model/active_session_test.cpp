#include "common/infrastructure/sessions/model/active_session.h"

#include <gtest/gtest.h>

namespace {

ActiveSession sample() {
  return ActiveSession{"jwt-1",
                       QDateTime(QDate(2025, 3, 5), QTime(14, 5), Qt::UTC),
                       QDateTime(QDate(2025, 3, 6), QTime(8, 0), Qt::UTC),
                       "iPhone 15",
                       "i",
                       "France",
                       std::nullopt,
                       "Bretagne",
                       true};
}

TEST(ActiveSession, RecordsAreEqualExactlyWhenTheirTokenIdsAre) {
  ActiveSession other = sample();
  other.creationDate = other.creationDate.addDays(-3);
  other.deviceName = "Pixel";
  other.currentDevice = false;
  EXPECT_EQ(sample(), other);
  other.jwtId = "jwt-2";
  EXPECT_NE(sample(), other);
}

TEST(ActiveSession, TextFormListsEveryFieldInOrder) {
  EXPECT_EQ(sample().toString(),
            "ActiveSession{jwtId: jwt-1, creationDate: 2025-03-05T14:05:00.000Z, "
            "lastUseDate: 2025-03-06T08:00:00.000Z, deviceName: iPhone 15, os: i, "
            "locationCountry: France, locationCity: null, locationRegion: Bretagne, "
            "currentDevice: true}");
}

}  // namespace
