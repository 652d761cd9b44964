#pragma once

#include <QWidget>

// Stands for a screen whose feature has not arrived yet: shows the screen's class and the route
// name that led to it.
class PlaceholderScreen : public QWidget {
  Q_OBJECT
 public:
  PlaceholderScreen(const QString& screenClass, const QString& routeName,
                    QWidget* parent = nullptr);

  const QString& screenClass() const { return m_screenClass; }
  const QString& routeName() const { return m_routeName; }

 private:
  QString m_screenClass;
  QString m_routeName;
};
