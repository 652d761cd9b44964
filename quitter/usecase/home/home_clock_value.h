#pragma once

#include <QWidget>

class ThemedTextLabel;

// One column of the quit clock: the number over its unit.
class HomeClockValue : public QWidget {
  Q_OBJECT
 public:
  explicit HomeClockValue(QWidget* parent = nullptr);

  // Repaints only the text that changed.
  void setValue(const QString& value, const QString& label);
  QString value() const;
  QString label() const;

 private:
  ThemedTextLabel* m_value;
  ThemedTextLabel* m_label;
};
