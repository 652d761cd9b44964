/*
 * Compares a session's date with a now passed in by the caller, so neither method reads a clock
 * itself.
 */
#include "quitter/usecase/live_sessions/domain/live_session_calculator.h"

int LiveSessionCalculator::minutesUntilStart(const LiveSession& session, const QDateTime& now) const {
  const qint64 seconds = now.msecsTo(session.date) / 1000;
  if (seconds < 60) return 0;
  // Adding 59 before dividing rounds up: 3541 seconds give 3600 / 60 = 60, while 3540 give 3599 /
  // 60 = 59.
  return static_cast<int>((seconds + 59) / 60);
}

bool LiveSessionCalculator::acceptsEarlyQuestions(const LiveSession& session,
                                                  const QDateTime& now) const {
  if (session.sessionType != LiveSession::kQuestionsAndAnswersType) return false;
  const qint64 untilStart = now.msecsTo(session.date);
  return untilStart <= 60 * 60 * 1000 && untilStart > -20 * 60 * 1000;
}
