#pragma once

#include <QColor>
#include <QWidget>

// A Material icon named as in the icon set ("monitor_heart"), for icons that have no code point
// in the toolkit's set that the app's icon widgets map.
class RhrNamedIcon : public QWidget {
  Q_OBJECT
 public:
  RhrNamedIcon(QString name, int size, QColor color, QWidget* parent = nullptr);

  // Draws the icon centred in `box`.
  static void paint(QPainter& painter, const QRectF& box, const QString& name, int size,
                    const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_name;
  int m_size;
  QColor m_color;
};
