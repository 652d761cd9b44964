#pragma once

#include <QCoro/QCoroTask>

class Quitter;

// Every change of quit data made in the settings: stores it through the quit data's one owner
// (so the home screen hears of it at once), rebuilds the notification schedule, then tells the
// native host (which publishes it to the widgets and the watch). Quit data equal to the current
// ones change nothing. A failure of a step reaches the caller and skips the steps after it.
class UpdateQuitDataUseCase {
 public:
  QCoro::Task<> launch(Quitter quitter) const;
};
