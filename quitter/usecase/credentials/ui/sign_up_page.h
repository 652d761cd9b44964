#pragma once

#include <QString>
#include <QWidget>

// The frame of the sign-up screens: a titled page with a scrolling column of the app's content
// width, the sign-in picture above `content`, then space and the safe bottom area.
class SignUpPage : public QWidget {
  Q_OBJECT
 public:
  SignUpPage(const QString& title, QWidget* content, QWidget* parent = nullptr);
};
