#pragma once

#include <QWidget>

// One dot per questionnaire page, the current one drawn three times as wide. Taps do nothing.
class PageDotsIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit PageDotsIndicator(QWidget* parent = nullptr);

  void setPages(int count, int current);
  int count() const { return m_count; }
  int current() const { return m_current; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_count = 0;
  int m_current = 0;
};
