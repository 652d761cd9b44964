#pragma once

#include <QWidget>

// A bordered box with corners of 20; either top corner may be square (start and end follow the
// reading direction). Dark, white, or light grey with `lightGray`.
class AppContainer : public QWidget {
  Q_OBJECT
 public:
  AppContainer(QWidget* child, bool flatTopStart = false, bool flatTopEnd = false,
               bool lightGray = false, QWidget* parent = nullptr);

  QColor fillColor() const;
  QColor borderColor() const;
  // The radius of each corner as drawn now: top left, top right, bottom right, bottom left.
  QList<double> cornerRadii() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_flatTopStart;
  bool m_flatTopEnd;
  bool m_lightGray;
};
