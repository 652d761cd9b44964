#pragma once

#include <QString>

#include "quitter/usecase/live_sessions/api/live_session_status.h"

// A status as the back end writes it ("Upcoming", "Live", "Finished"), bare or in double quotes.
class LiveSessionStatusApiMapper {
 public:
  // Throws std::runtime_error on any other value.
  static LiveSessionStatus toDomain(const QString& text);
  static QString toApi(LiveSessionStatus status);
};
