#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "widget_extension/core/quitter.h"

// What a dictionary from the link says: the phone's quit data, or a request for them.
struct UpdateRequest {
  std::optional<QString> lastAppleWatchAppOpenDate;

  bool operator==(const UpdateRequest& other) const = default;
};

struct UpdateResponse {
  QuitFigures::Quitter quitter;

  bool operator==(const UpdateResponse& other) const = default;
};

using SynchronizationMessage = std::variant<UpdateRequest, UpdateResponse>;
