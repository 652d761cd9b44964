#pragma once

#include <QWidget>

// The thirteen tips as a timeline with their release dates; released tips open.
class TipsOfTheDayListScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TipsOfTheDayListScreen(QWidget* parent = nullptr);
};
