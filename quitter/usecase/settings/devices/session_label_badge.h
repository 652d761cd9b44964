#pragma once

#include <QColor>
#include <optional>

#include "common/theme/themed_text_label.h"

// A device card's badge: its text in upper case on the colour at `fill` opacity, framed by the
// colour at `border` opacity; without a colour the theme's primary one.
class SessionLabelBadge : public ThemedTextLabel {
  Q_OBJECT
 public:
  SessionLabelBadge(const QString& text, std::optional<QColor> color, double fill, double border,
                    QWidget* parent = nullptr);

  QColor color() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> m_color;
  double m_fill;
  double m_border;
};
