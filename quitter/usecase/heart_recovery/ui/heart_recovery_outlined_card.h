#pragma once

#include <QMargins>
#include <QWidget>
#include <functional>

// An outlined card in the home rows' colour with the app's card shape; tappable when given an
// action.
class HeartRecoveryOutlinedCard : public QWidget {
  Q_OBJECT
 public:
  HeartRecoveryOutlinedCard(QWidget* child, std::function<void()> onTap,
                            QMargins padding = QMargins(24, 20, 24, 20),
                            QMargins margin = QMargins(16, 6, 16, 6), QWidget* parent = nullptr);

  void setOnTap(std::function<void()> onTap);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> m_onTap;
  QMargins m_margin;
};
