#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "quitter/usecase/buddies/data/buddy_quit_data.h"
#include "quitter/usecase/community/api/buddies_invitation_status.h"

// One element of the "buddies/invitations" reply.
struct BuddiesInvitationApiModel {
  qint64 id = 0;
  QString otherNick;
  std::optional<QString> otherAvatar;
  std::optional<QString> otherBio;
  std::optional<QString> otherLocation;
  bool otherIsPro = false;
  BuddiesInvitationStatus status = BuddiesInvitationStatus::awaitingYourAnswer;
  std::optional<BuddyQuitData> quitter;

  // Throws DartJsonException for a missing required member or one of another type, and
  // std::invalid_argument for an unknown status.
  static BuddiesInvitationApiModel fromJson(const QVariantMap& json);
};
