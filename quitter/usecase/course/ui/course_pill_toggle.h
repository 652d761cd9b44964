#pragma once

class QWidget;

// Marks a pill read or unread by hand, reports it and confirms it with the snack bar.
class CoursePillToggle {
 public:
  static void toggle(QWidget* context, int moduleIndex, int pillIndex);
};
