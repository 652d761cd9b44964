#pragma once

#include <QWidget>

class ThemedTextLabel;

// A first-month figure on a card: its icon, the value and a two-line label, both made smaller
// when they do not fit the card's width.
class StatsItem : public QWidget {
  Q_OBJECT
 public:
  StatsItem(QWidget* icon, const QString& value, const QString& label, QWidget* parent = nullptr);

  void setTexts(const QString& value, const QString& label);
  QString value() const;
  QString label() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void scaleDownToFit();

  ThemedTextLabel* m_value;
  ThemedTextLabel* m_label;
};
