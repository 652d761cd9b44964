#pragma once

#include <QWidget>

#include "quitter/usecase/moderation/user/admin_panel_records.h"

// One event of a member's moderation history: what happened and when, the report's details and
// the moderator's action.
class ModerationHistoryTile : public QWidget {
  Q_OBJECT
 public:
  explicit ModerationHistoryTile(const ModerationHistoryEvent& event, QWidget* parent = nullptr);

  // "yMMMd" and "jm" of the app's language, in local time.
  static QString formatDate(qint64 epochMillis);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
