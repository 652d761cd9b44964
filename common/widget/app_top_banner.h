#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <functional>

// A coloured banner across the top of a screen: an icon, a message and an action label in
// white; a tap anywhere runs the action; with `onClose` it ends with a close button.
class AppTopBanner : public QWidget {
  Q_OBJECT
 public:
  AppTopBanner(QColor backgroundColor, char32_t icon, const QString& message,
               const QString& actionLabel, std::function<void()> onTap,
               std::function<void()> onClose = {}, QMargins padding = {},
               QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRect surface() const;

  QColor m_backgroundColor;
  std::function<void()> m_onTap;
  QMargins m_padding;
  bool m_pressed = false;
  bool m_hovered = false;
};
