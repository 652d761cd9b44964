#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "quitter/usecase/live_sessions/api/live_session_status.h"

// One scheduled live video session with an expert, as the back end announces it.
struct LiveSession {
  // A question-and-answer session, which takes questions before it starts.
  static constexpr int kQuestionsAndAnswersType = 4;

  QString id;
  std::optional<int> sessionType;
  QDateTime date;
  QString youtubeVideoId;
  LiveSessionStatus status = LiveSessionStatus::upcoming;
  QString language;
  QString expertName;
  QString expertSurname;
  QString expertAvatarUrl;
  QString expertJobTitle;
  QString expertBio;
  QString sessionPrefix;
  QString sessionTitle;
  QString sessionDescription;

  LiveSession copyWith(LiveSessionStatus newStatus) const {
    LiveSession copy = *this;
    copy.status = newStatus;
    return copy;
  }

  // The same session as far as the screens tell: id, status, picture and title.
  bool operator==(const LiveSession& other) const {
    return id == other.id && status == other.status && expertAvatarUrl == other.expertAvatarUrl &&
           sessionTitle == other.sessionTitle;
  }
};
