#pragma once

#include <QWidget>

// A page of a few buttons where developers try what they are building: the install-the-app
// dialog and the live sessions.
class DebugPlaygroundScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugPlaygroundScreen(QWidget* parent = nullptr);
};
