#pragma once

#include "quitter/usecase/live_sessions/api/live_session.h"

class QWidget;
class SessionQuestionInput;

// What the live and the recorded forms show under the video: the session's texts, scrolling,
// and below them the question box when one is given.
QWidget* sessionDetailContent(const LiveSession& session, bool live,
                              SessionQuestionInput* questionInput);
