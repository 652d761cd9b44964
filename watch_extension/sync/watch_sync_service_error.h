#pragma once

#include <QString>

// Why a synchronisation gave no quit data.
struct WatchSyncServiceError {
  enum class Kind {
    // Sending the update request failed and no usable application context was at hand.
    sessionError,
    // A handled dictionary did not yield quit data.
    invalidSynchronizationMessage,
  };

  Kind kind = Kind::invalidSynchronizationMessage;
  // The session's error, for sessionError.
  QString sessionError;

  bool operator==(const WatchSyncServiceError& other) const = default;
};
