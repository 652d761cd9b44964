#pragma once

class Quitter;

// Keeps the online backup of the quit data up to date: while an account is signed in, posts the
// quit data without waiting for the answer; without an account it does nothing.
class UpdateCloudBackupUseCase {
 public:
  void launch(const Quitter& quitter) const;
};
