#pragma once

#include <QWidget>

// A full-height grey backdrop: #FF121212 in the dark theme, #FFF7F4F4 in the light one.
class AppGrayBackground : public QWidget {
  Q_OBJECT
 public:
  explicit AppGrayBackground(QWidget* child, QWidget* parent = nullptr);

  QColor fillColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
