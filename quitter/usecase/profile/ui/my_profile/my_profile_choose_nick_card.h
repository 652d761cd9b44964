#pragma once

#include <QWidget>

class AppLocalizations;

// For an account without a nick: what the public profile is for, and a button to choose the nick
// (the community's nick screen).
class MyProfileChooseNickCard : public QWidget {
  Q_OBJECT
 public:
  explicit MyProfileChooseNickCard(const AppLocalizations& texts, QWidget* parent = nullptr);
};
