#pragma once

#include <QWidget>

// The place to go when a craving strikes: the tips of the day, the national quitlines and the
// calm breathing exercise, one card each. Opening it looks up the country in the background so
// that the quitlines find it ready.
class CravingsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CravingsScreen(QWidget* parent = nullptr);

 private:
  void open(QWidget* screen);
};
