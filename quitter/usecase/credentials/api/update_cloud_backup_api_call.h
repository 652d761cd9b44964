#pragma once

#include <QCoro/QCoroTask>

class Quitter;

// Posts the quit data to the signed-in account ("users/saveProfileQuitData"); completes when the
// back end has answered, failing with the client's errors.
class UpdateCloudBackupApiCall {
 public:
  QCoro::Task<> launch(Quitter quitter) const;
};
