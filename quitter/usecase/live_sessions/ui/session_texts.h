#pragma once

#include <QWidget>
#include <optional>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The labels every session widget shows the same way.
namespace SessionTexts {
// The prefix in capitals, small and secondary.
QWidget* prefix(const LiveSession& session);
QWidget* title(const LiveSession& session);
// All of it, or at most `maxLines` lines ending in an ellipsis.
QWidget* description(const LiveSession& session, std::optional<int> maxLines);
}  // namespace SessionTexts
