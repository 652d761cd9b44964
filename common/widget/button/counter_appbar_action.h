#pragma once

#include <QWidget>

// A counter among the app-bar actions: the icon of a list (its hero tag is the icon's name plus
// "-icon") and "counter / total".
class CounterAppbarAction : public QWidget {
  Q_OBJECT
 public:
  CounterAppbarAction(const QString& iconName, const QString& counter, const QString& total,
                      QWidget* parent = nullptr);
};
