#pragma once

#include <QCoro/QCoroTask>

class Quitter;

// Keeps the online backup of the quit data up to date: while an account is signed in, posts the
// quit data without making the caller wait; without an account it does nothing. Uploads go out
// one after the other in call order, so the last record saved is the last one the back end keeps;
// a failed upload is a non-fatal crash record (the local data stand regardless).
class UpdateCloudBackupUseCase {
 public:
  void launch(const Quitter& quitter) const;

 private:
  static QCoro::Task<> upload(Quitter quitter);
};
