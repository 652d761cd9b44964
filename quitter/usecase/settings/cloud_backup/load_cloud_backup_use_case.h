#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "quitter/data/quitter.h"

class LoadPrivateProfileApiCall;

// The quit data the account keeps online, read from its private profile; never sooner than a
// second, so the screen's progress indicator does not flash past.
class LoadCloudBackupUseCase {
 public:
  explicit LoadCloudBackupUseCase(std::shared_ptr<LoadPrivateProfileApiCall> profile);

  // None when the account has no backup yet (its quit date is the instant 0). Fails with the
  // request's errors, and with std::runtime_error when the profile lacks part of the quit data.
  QCoro::Task<std::optional<Quitter>> launch() const;

  // A quit date of the instant 0 is the back end's "nothing saved yet".
  static bool isEmptyBackupDate(const QDateTime& date);

 private:
  std::shared_ptr<LoadPrivateProfileApiCall> m_profile;
};
