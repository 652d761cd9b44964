#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <optional>

// A round picture of a fixed diameter: a picture from an address through the downloaded-image
// cache, drawn over `placeholder` (or a soft grey disc) once it is there, cropped to the circle.
class CirclePicture : public QWidget {
  Q_OBJECT
 public:
  CirclePicture(double diameter, std::optional<QUrl> url, QImage placeholder = {},
                QWidget* parent = nullptr);

  // The address drawn over the placeholder; none when there is only the placeholder.
  const std::optional<QUrl>& url() const { return m_url; }
  bool hasPicture() const { return !m_picture.isNull(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void load();

  double m_diameter;
  std::optional<QUrl> m_url;
  QImage m_placeholder;
  QImage m_picture;
};
