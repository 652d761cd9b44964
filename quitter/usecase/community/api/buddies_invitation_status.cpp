/*
 * Maps the back end's status texts to the enum by exact comparison.
 */
#include "quitter/usecase/community/api/buddies_invitation_status.h"

#include <stdexcept>

BuddiesInvitationStatus BuddiesInvitationStatusConverter::decode(const QString& text) {
  if (text == QLatin1String("AwaitingYourAnswer")) return BuddiesInvitationStatus::awaitingYourAnswer;
  if (text == QLatin1String("AwaitingPeerAnswer")) return BuddiesInvitationStatus::awaitingPeerAnswer;
  if (text == QLatin1String("Accepted")) return BuddiesInvitationStatus::accepted;
  if (text == QLatin1String("RejectedByYou")) return BuddiesInvitationStatus::rejectedByYou;
  // Reached by an empty text or another case too, such as "accepted"; the message carries the text
  // received.
  throw std::invalid_argument(("Unknown status: " + text).toStdString());
}
