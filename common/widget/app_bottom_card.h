#pragma once

#include <QPainterPath>
#include <QWidget>

// A card that sits at the bottom of a screen: the theme's card colour, its top corners rounded
// by the card radius, a shadow above it.
class AppBottomCard : public QWidget {
  Q_OBJECT
 public:
  explicit AppBottomCard(QWidget* child, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPainterPath cardShape() const;
};
