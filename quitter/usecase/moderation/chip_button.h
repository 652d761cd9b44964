#pragma once

#include <QAbstractButton>
#include <QColor>
#include <functional>

// A small rounded button of the moderators' cards: its label on a filled or outlined pill.
class ChipButton : public QAbstractButton {
  Q_OBJECT
 public:
  ChipButton(const QString& label, std::function<void()> onPressed, QColor foreground,
             QColor background, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QFont labelFont() const;

  QColor m_foreground;
  QColor m_background;
};
