#pragma once

#include <QScrollArea>

// Scrolls a sign-in screen's column, centred and at most as wide as the app's content.
class SignInScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit SignInScrollArea(QWidget* column, QWidget* parent = nullptr);
};
