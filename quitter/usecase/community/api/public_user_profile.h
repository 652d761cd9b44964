#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "quitter/data/quitter.h"
#include "quitter/data/quitter_currency.h"
#include "quitter/usecase/community/api/buddies_invitation_status.h"

class PrivateProfile;

// Another community member's public profile. Immutable: every change makes a new record.
// Location and bio are absent only in records made from chat or mention data.
struct PublicUserProfile {
  QString nick;
  std::optional<QString> avatar;
  std::optional<QString> location;
  std::optional<QString> bio;
  bool pro = false;
  // When the data of this record were taken; older avatar data are rejected against it.
  QDateTime updatedAt;
  std::optional<QDateTime> lastCigarette;
  std::optional<qint64> cigarettesPerPack;
  std::optional<qint64> cigarettesPerDay;
  std::optional<double> packPrice;
  std::optional<QuitterCurrency> currency;
  std::optional<qint64> invitationId;
  std::optional<BuddiesInvitationStatus> invitationStatus;

  // The signed-in account's public side, taken `now`: no quit data, no invitation.
  static PublicUserProfile fromPrivateProfile(const PrivateProfile& profile, const QDateTime& now);
  // The quit data when all four numbers are present (no clean-up of zero values).
  std::optional<Quitter> toQuitter() const;

  bool operator==(const PublicUserProfile&) const = default;
};
