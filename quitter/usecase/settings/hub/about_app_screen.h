#pragma once

#include <QWidget>

// The about page: the app's slogan and version over the licences of the software it is built
// with.
class AboutAppScreen : public QWidget {
  Q_OBJECT
 public:
  explicit AboutAppScreen(const QString& versionName, QWidget* parent = nullptr);
};
