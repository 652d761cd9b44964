/*
 * Feeds literal reply texts to the static decoder, so no client or connection is needed. It checks
 * that known statuses map to their enum values, that unreadable replies throw UnknownApiException,
 * and that quit data may be partial, null or complete. The last test takes a decoded element on
 * through the mapper, to the peer's profile and to the invitation the app keeps.
 */
#include "quitter/usecase/buddies/data/buddies_api.h"

#include <gtest/gtest.h>

#include "common/infrastructure/http/api_exceptions.h"
#include "quitter/usecase/buddies/data/buddies_invitation_mapper.h"
#include "testing/qt_printers.h"

namespace {

// The extra text lands inside the object right after the status, so it has to begin with a comma:
// "Accepted" with `, "quitter": null` ends in `"status": "Accepted", "quitter": null}`.
QString invitationJson(const QString& status, const QString& extra = {}) {
  return QStringLiteral(R"({"id": 7, "otherNick": "Moss", "otherAvatar": "moss.jpg",
                            "otherIsPro": true, "status": "%1"%2})")
      .arg(status, extra);
}

TEST(BuddiesApiDecoding, EveryKnownStatusIsRead) {
  const struct {
    QString wire;
    BuddiesInvitationStatus status;
  } cases[] = {{"AwaitingYourAnswer", BuddiesInvitationStatus::awaitingYourAnswer},
               {"AwaitingPeerAnswer", BuddiesInvitationStatus::awaitingPeerAnswer},
               {"Accepted", BuddiesInvitationStatus::accepted},
               {"RejectedByYou", BuddiesInvitationStatus::rejectedByYou}};
  for (const auto& c : cases) {
    const auto decoded = BuddiesApi::decodeInvitations("[" + invitationJson(c.wire) + "]");
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded[0].status, c.status) << c.wire.toStdString();
  }
}

// Such a reply is no lost connection: nobody should retry it in vain.
TEST(BuddiesApiDecoding, AReplyThatCannotBeReadIsAnUnknownErrorNotOffline) {
  // The texts fail at different stages: an unknown status, a missing required member, an id sent
  // as text, an object where the list belongs, a number where an invitation belongs, and text that
  // is not JSON at all.
  const QString broken[] = {
      "[" + invitationJson("accepted") + "]",  // the status is case-sensitive
      "[" + invitationJson(" Accepted") + "]",
      R"([{"id": 7, "otherNick": "Moss", "status": "Accepted"}])",  // no "otherIsPro"
      R"([{"id": "7", "otherNick": "Moss", "otherIsPro": false, "status": "Accepted"}])",
      R"({"id": 7})",
      "[1]",
      "not json",
  };
  for (const QString& reply : broken) {
    EXPECT_THROW(BuddiesApi::decodeInvitations(reply), UnknownApiException) << reply.toStdString();
  }
}

// The keys must stay spelled as the decoder reads them: "cigarretesDay" fills cigarettesPerDay,
// and under another spelling the 12 would not be found. Members left out of a quitter object do
// not fail the reply.
TEST(BuddiesApiDecoding, QuitDataDefaultsAndCurrency) {
  const auto decoded = BuddiesApi::decodeInvitations(
      "[" + invitationJson("Accepted", R"(, "quitter": {"cigarretesDay": 12, "currency": "XYZ"})") +
      "," +
      invitationJson("Accepted", R"(, "quitter": {"pricePacket": 5, "currency": "EUR",
                                    "dateLastCigarrete": 1700000000000, "cigarretesPacket": 20})") +
      "," + invitationJson("Accepted", R"(, "quitter": null)") + "]");
  ASSERT_EQ(decoded.size(), 3);
  ASSERT_TRUE(decoded[0].quitter);
  EXPECT_EQ(decoded[0].quitter->pricePacket, 0.0);
  EXPECT_EQ(decoded[0].quitter->cigarettesPerPack, 0);
  EXPECT_EQ(decoded[0].quitter->cigarettesPerDay, 12);
  // A currency code that is not known leaves the currency empty, whereas an unknown status fails
  // the whole reply.
  EXPECT_FALSE(decoded[0].quitter->currency);
  ASSERT_TRUE(decoded[1].quitter);
  EXPECT_EQ(decoded[1].quitter->pricePacket, 5.0);
  ASSERT_TRUE(decoded[1].quitter->currency);
  EXPECT_EQ(decoded[1].quitter->currency->code(), "EUR");
  // An explicit null counts the same as no quit data.
  EXPECT_FALSE(decoded[2].quitter);
}

// The JSON has no "otherBio" or "otherLocation", so the two empty texts come from the mapper's
// fallback and not from the reply.
TEST(BuddiesInvitationMapping, ThePeersProfileHasEmptyTextsAndNoInvitation) {
  const auto decoded = BuddiesApi::decodeInvitations(
      "[" + invitationJson("Accepted", R"(, "quitter": {"dateLastCigarrete": 1700000000000,
          "cigarretesDay": 10, "cigarretesPacket": 20, "pricePacket": 6.5, "currency": "GBP"})") +
      "]");
  const QDateTime now(QDate(2025, 1, 1), QTime(12, 0));
  const PublicUserProfile peer = BuddiesInvitationMapper::peerProfile(decoded[0], now);
  EXPECT_EQ(peer.nick, "Moss");
  EXPECT_EQ(peer.avatar, QString("moss.jpg"));
  EXPECT_EQ(peer.location, QString());
  EXPECT_EQ(peer.bio, QString());
  EXPECT_TRUE(peer.pro);
  EXPECT_EQ(peer.updatedAt, now);
  // The reply gives milliseconds since the epoch, and the profile holds the same instant as local
  // time.
  EXPECT_EQ(peer.lastCigarette, QDateTime::fromMSecsSinceEpoch(1700000000000).toLocalTime());
  EXPECT_EQ(peer.packPrice, 6.5);
  EXPECT_EQ(peer.cigarettesPerDay, 10);
  EXPECT_EQ(peer.cigarettesPerPack, 20);
  ASSERT_TRUE(peer.currency);
  EXPECT_EQ(peer.currency->code(), "GBP");
  // The element has id 7 and a status, yet the profile carries neither; they go only into the
  // BuddiesInvitation checked below.
  EXPECT_FALSE(peer.invitationId);
  EXPECT_FALSE(peer.invitationStatus);
  EXPECT_TRUE(peer.toQuitter());
  const BuddiesInvitation kept = BuddiesInvitationMapper::fromApiModel(decoded[0]);
  EXPECT_EQ(kept, (BuddiesInvitation{7, "Moss", QString("moss.jpg"), BuddiesInvitationStatus::accepted}));
}

}  // namespace
