#pragma once

#include <QLabel>

// A text of a widget view. On one line it shrinks to fit its width, down to a smallest scale,
// and is cut with an ellipsis only below that; otherwise it wraps.
class WidgetText : public QLabel {
  Q_OBJECT
 public:
  WidgetText(const QString& text, const QFont& font, const QColor& color,
             QWidget* parent = nullptr);

  // One line, shrinking down to `minimumScaleFactor` of the font's size.
  void setSingleLine(double minimumScaleFactor);
  // The font size the text is drawn at now, as a share of its own.
  double drawnScale() const;

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_singleLine = false;
  double m_minimumScaleFactor = 1.0;
};
