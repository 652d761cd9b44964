#pragma once

#include <QString>
#include <QWidget>

class ThemedTextLabel;

// One figure of the time smoke-free: the number large, the word under it, aligned to the end.
class StatsValue : public QWidget {
  Q_OBJECT
 public:
  explicit StatsValue(QWidget* parent = nullptr);

  void setValue(const QString& value, const QString& label);
  QString value() const;

 private:
  ThemedTextLabel* m_value;
  ThemedTextLabel* m_label;
};
