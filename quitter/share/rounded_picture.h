#pragma once

#include <QImage>
#include <QWidget>

// A picture file drawn as large as fits its box, centred, with round corners.
class RoundedPicture : public QWidget {
  Q_OBJECT
 public:
  RoundedPicture(const QString& path, double radius, QWidget* parent = nullptr);

  const QImage& image() const { return m_image; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_image;
  double m_radius;
};
