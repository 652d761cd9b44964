#pragma once

#include <QDateTime>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// Sessions for the gallery's pictures of the screens: one streaming, a question-and-answer
// session half an hour ahead, one next week and a recorded one.
std::vector<LiveSession> liveSessionGallerySamples(const QDateTime& now);
