#pragma once

#include <QWidget>

// The title page of a module: its number, title, description and the start button.
class CourseModuleTitleScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CourseModuleTitleScreen(int moduleIndex, QWidget* parent = nullptr);
};
