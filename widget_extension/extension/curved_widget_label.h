#pragma once

#include "widget_extension/extension/widget_text.h"

// The label a watch face bends along its edge around a corner: the text follows an arc round
// the face's centre, which lies beyond the label's bottom trailing corner.
class CurvedWidgetLabel : public WidgetText {
  Q_OBJECT
 public:
  CurvedWidgetLabel(const QString& text, const QFont& font, const QColor& color,
                    QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
