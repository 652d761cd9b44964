/*
 * Feeds JSON texts through the decoder and the mapper and checks the resulting profile: a full
 * reply, a sparse one, a whole-number price and replies that must be refused. The last test needs
 * no JSON and checks when a profile yields quit data. A fixed time stands for the clock, so the
 * update time can be compared exactly.
 */
#include "quitter/usecase/community/public_user_profile_mapper.h"

#include <gtest/gtest.h>

#include "common/utils/dart_json.h"
#include "testing/qt_printers.h"

namespace {

const QDateTime kMapperNow(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);

// Text that is not a JSON object would become an empty map here and then fail for want of a nick.
PublicUserProfile mapProfileText(const char* text) {
  return PublicUserProfileMapper::mapJson(DartJson::decode(text).toMap(), kMapperNow);
}

TEST(PublicUserProfileMapperTest, ReadsEveryFieldOfAFullReply) {
  // The extra "other" member shows that unknown keys are ignored.
  const PublicUserProfile profile = mapProfileText(
      R"({"nick":"Lynx","avatarS3":"a.jpg","location":"Leiden","bio":"hi @otter","pro":true,
          "dateLastCigarrete":1700000000000,"cigarretesPacket":20,"cigarretesDay":12,
          "pricePacket":7.5,"currency":"EUR","invitationId":9,"invitationStatus":"Accepted",
          "other":[1]})");
  EXPECT_EQ(profile.nick, "Lynx");
  EXPECT_EQ(profile.avatar, QString("a.jpg"));
  EXPECT_EQ(profile.location, QString("Leiden"));
  EXPECT_EQ(profile.bio, QString("hi @otter"));
  EXPECT_TRUE(profile.pro);
  EXPECT_EQ(profile.updatedAt, kMapperNow);
  EXPECT_EQ(profile.lastCigarette, QDateTime::fromMSecsSinceEpoch(1700000000000));
  EXPECT_EQ(profile.cigarettesPerPack, 20);
  EXPECT_EQ(profile.cigarettesPerDay, 12);
  EXPECT_EQ(profile.packPrice, 7.5);
  ASSERT_TRUE(profile.currency);
  EXPECT_EQ(profile.currency->code(), "EUR");
  EXPECT_EQ(profile.invitationId, 9);
  EXPECT_EQ(profile.invitationStatus, BuddiesInvitationStatus::accepted);
}

TEST(PublicUserProfileMapperTest, MissingTextsAreEmptyAndMissingNumbersAbsent) {
  // A null "avatarS3" has to read the same as a missing one.
  const PublicUserProfile profile = mapProfileText(R"({"nick":"lynx","pro":false,"avatarS3":null,
                                                      "currency":"XYZ"})");
  EXPECT_EQ(profile.location, QString()) << "a loaded record has its texts, empty or not";
  EXPECT_EQ(profile.bio, QString());
  EXPECT_FALSE(profile.avatar);
  EXPECT_FALSE(profile.currency) << "an unknown code is no currency";
  EXPECT_FALSE(profile.packPrice);
  EXPECT_FALSE(profile.toQuitter());
}

TEST(PublicUserProfileMapperTest, AWholePackPriceIsAPrice) {
  // The price comes as 5 without a fraction and must read as 5.0. No currency is given, and the
  // quit data still count as complete.
  const PublicUserProfile profile = mapProfileText(
      R"({"nick":"lynx","pro":false,"dateLastCigarrete":1700000000000,"cigarretesPacket":20,
          "cigarretesDay":10,"pricePacket":5})");
  EXPECT_EQ(profile.packPrice, 5.0);
  const std::optional<Quitter> quitter = profile.toQuitter();
  ASSERT_TRUE(quitter);
  EXPECT_EQ(quitter->packPrice(), 5.0);
  EXPECT_EQ(quitter->cigarettesPerDay(), 10);
}

TEST(PublicUserProfileMapperTest, AReplyOfTheWrongShapeFailsWhole) {
  // In turn: no nick, no "pro", a number as nick, 1 in place of true, a number sent as text, and a
  // status in lower case where "Accepted" is the known spelling. Any exception will do, because
  // the mapper throws different types for these.
  for (const char* text : {R"({"pro":true})", R"({"nick":"lynx"})", R"({"nick":5,"pro":true})",
                           R"({"nick":"lynx","pro":1})",
                           R"({"nick":"lynx","pro":true,"cigarretesDay":"3"})",
                           R"({"nick":"lynx","pro":true,"invitationStatus":"accepted"})"}) {
    SCOPED_TRACE(text);
    EXPECT_ANY_THROW(mapProfileText(text));
  }
}

TEST(PublicUserProfileMapperTest, QuitDataNeedAllFourNumbers) {
  PublicUserProfile profile;
  profile.lastCigarette = kMapperNow;
  profile.cigarettesPerPack = 20;
  profile.cigarettesPerDay = 10;
  // Zero is a value that is present, unlike an unset price.
  profile.packPrice = 0.0;
  EXPECT_TRUE(profile.toQuitter()) << "zero values are kept as they are";
  // Each round starts from a full copy and drops one value, so each of the four is shown to be
  // needed by itself.
  for (int missing = 0; missing < 4; ++missing) {
    PublicUserProfile incomplete = profile;
    if (missing == 0) incomplete.lastCigarette.reset();
    if (missing == 1) incomplete.cigarettesPerPack.reset();
    if (missing == 2) incomplete.cigarettesPerDay.reset();
    if (missing == 3) incomplete.packPrice.reset();
    EXPECT_FALSE(incomplete.toQuitter()) << missing;
  }
}

}  // namespace
