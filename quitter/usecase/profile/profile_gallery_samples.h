#pragma once

#include <QCoro/QCoroTask>

#include "quitter/usecase/community/api/public_user_profile_use_case.h"

// The profile use case of the gallery: a member ("Moss") held in the profile cache answers as if
// loaded, so the gallery's profile screen waits for no back end.
class GalleryPublicUserProfileUseCase : public PublicUserProfileUseCase {
 public:
  // Holds the member and gives its nick.
  static QString holdSampleMember();

  QCoro::Task<PublicUserProfile> launch(QString nick) override;
};
