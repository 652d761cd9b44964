#pragma once

#include <QStackedWidget>

// Buttons that give way to a progress indicator while their action runs. It keeps the buttons'
// height, so nothing below moves.
class BusyButtons : public QStackedWidget {
  Q_OBJECT
 public:
  // `progressName` names the indicator (its widget key).
  BusyButtons(QWidget* buttons, const QString& progressName, QWidget* parent = nullptr);

  void setBusy(bool busy);
  bool isBusy() const { return currentIndex() == 1; }
};
