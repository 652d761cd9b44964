#pragma once

#include <QCoro/QCoroTask>

class Quitter;

// Every change of quit data made in the settings: stores it through the quit data's one owner
// (so the home screen hears of it at once), rebuilds the notification schedule, then tells the
// native host (which publishes it to the widgets and the watch). Quit data equal to the current
// ones change nothing. Quit data the store refuses (a quit date outside QuitDateRange) fail
// before anything changes; a failed rebuild of the schedule reaches the caller after the host
// was told, so that the app and its companions keep showing one record.
class UpdateQuitDataUseCase {
 public:
  QCoro::Task<> launch(Quitter quitter) const;
};
