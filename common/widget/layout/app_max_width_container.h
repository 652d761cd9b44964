#pragma once

#include <QWidget>

// Limits its child to `maxWidth` (800 at every use) and keeps it at the top centre.
class AppMaxWidthContainer : public QWidget {
  Q_OBJECT
 public:
  explicit AppMaxWidthContainer(QWidget* child, int maxWidth = 800, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* m_child;
  int m_maxWidth;
};
