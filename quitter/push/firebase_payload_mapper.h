#pragma once

#include <QString>

#include "quitter/push/firebase_payload.h"

// A push message's "message" text into its record.
class FirebasePayloadMapper {
 public:
  // Throws std::runtime_error for a text that is not a JSON object, an unknown "messageType"
  // ("Unknown message type: " and the type) or a missing or mistyped key.
  static FirebasePayload map(const QString& message);
};
