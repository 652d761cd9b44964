#pragma once

#include <QString>
#include <QWidget>
#include <optional>

// Tells the member that someone they reported has been banned (opened from its notification).
class ReportedUserBannedScreen : public QWidget {
  Q_OBJECT
 public:
  ReportedUserBannedScreen(std::optional<QString> nick, std::optional<QString> avatar,
                           QWidget* parent = nullptr);
};
