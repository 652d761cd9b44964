#pragma once

#include <QWidget>

// The design system side by side: the samples in the light theme on its background at the
// start side, in the dark theme at the end side, whatever the app's own theme.
class DesignSystemScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DesignSystemScreen(QWidget* parent = nullptr);
};
