#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

// One glyph of the Material icon font, named by its code point in the mobile toolkit's icon set.
class MaterialIcon : public QWidget {
  Q_OBJECT
 public:
  // Without a colour the text colour of the place draws it. `mirrorInRtl` flips it horizontally
  // in right-to-left text (arrows and chevrons).
  MaterialIcon(char32_t codePoint, double size = 24, std::optional<QColor> color = std::nullopt,
               bool mirrorInRtl = false, QWidget* parent = nullptr);

  void setColor(std::optional<QColor> color);
  char32_t codePoint() const { return m_codePoint; }
  QColor color() const;
  bool isMirrored() const;

  QSize sizeHint() const override;

  // Paints the glyph centred in `box`.
  static void paint(QPainter& painter, const QRectF& box, char32_t codePoint, double size,
                    const QColor& color, bool mirrored);
  // The same for an icon named as in the icon set, for icons the toolkit's numbering leaves out.
  static void paintNamed(QPainter& painter, const QRectF& box, const QString& name, double size,
                         const QColor& color, bool mirrored);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char32_t m_codePoint;
  double m_size;
  std::optional<QColor> m_color;
  bool m_mirrorInRtl;
};
