#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "quitter/usecase/community/api/language.h"

class QWidget;

// The list of chat rooms, the selected one ticked and scrolled into view; a tap moves the user
// to that room and closes the sheet. The two test rooms lead the list for privileged accounts
// only.
class SelectLanguageBottomSheet {
 public:
  static constexpr int kRowHeight = 50;
  static constexpr int kHeight = 400;

  static QCoro::Task<> show(QWidget* context);
  // The rooms in the sheet's order.
  static QList<Language> rooms(bool showTestRooms);
  // Where the list opens for the selected room at `index`.
  static int initialOffset(int index);
  static bool shouldShowTestRoom();
};
