#pragma once

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>
#include <memory>
#include <stdexcept>

class CredentialsDatabase;
class PublicUserProfileUseCase;
class Scheduler;
class TimeProvider;
class UpdateUserUseCase;
class UploadAvatarApiCall;
class UserAvatarDatabase;

// A picture file that no image codec reads.
class UndecodablePictureException : public std::runtime_error {
 public:
  UndecodablePictureException() : std::runtime_error("UndecodablePictureException") {}
};

// Makes a cropped picture file the user's avatar. Signed out it stays on this device only.
// Signed in it is shrunk to 800 (the longer side; the width of a square), uploaded, and the
// account reloaded, in at least a second; a failure is reported once that second has passed,
// except an undecodable picture, at once.
class SaveAvatarUseCase {
 public:
  struct Services {
    std::shared_ptr<CredentialsDatabase> credentials;
    std::shared_ptr<UserAvatarDatabase> userAvatar;
    std::shared_ptr<UploadAvatarApiCall> upload;
    std::shared_ptr<UpdateUserUseCase> updateUser;
    std::shared_ptr<PublicUserProfileUseCase> publicProfile;
    std::shared_ptr<TimeProvider> clock;
    std::shared_ptr<Scheduler> scheduler;
  };

  static constexpr int kMaxSide = 800;

  explicit SaveAvatarUseCase(Services services);

  QCoro::Task<> launch(QString file);

  // The size a picture is sent at.
  static QSize scaledSize(const QSize& size);

 private:
  Services m_services;
};
