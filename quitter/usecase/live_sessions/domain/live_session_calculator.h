#pragma once

#include <QDateTime>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The time arithmetic of the banner and the question box.
class LiveSessionCalculator {
 public:
  // Whole minutes left, rounded up; 0 from a minute before the start on.
  int minutesUntilStart(const LiveSession& session, const QDateTime& now) const;
  // A question-and-answer session takes questions from an hour before its start until 20
  // minutes after it.
  bool acceptsEarlyQuestions(const LiveSession& session, const QDateTime& now) const;
};
