#pragma once

#include <QAbstractButton>
#include <QBrush>
#include <functional>

// The round 40 × 40 share button: the network's background filling the circle, a 24 × 24 icon
// in the middle (8 of inner spacing) and a round splash when tapped.
class BaseShareButton : public QAbstractButton {
  Q_OBJECT
 public:
  BaseShareButton(QBrush background, QWidget* icon, std::function<void()> onPressed,
                  QWidget* parent = nullptr);

  static constexpr int kSize = 40;
  static constexpr int kIconSize = 24;

  // What fills the circle now.
  virtual QBrush background() const { return m_background; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QBrush m_background;
};
