#pragma once

#include <QString>

class QWidget;

// The moderators' sheet of ban choices for a member. Registered by the moderation feature, which
// the community's screens open it through.
class BanOptionsSheet {
 public:
  virtual ~BanOptionsSheet() = default;
  virtual void show(QWidget* context, const QString& nick) = 0;
};
