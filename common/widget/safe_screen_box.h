#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

// What the boxes that keep content clear of the system bars share: their height follows the
// view's padding where they sit.
class SafeScreenBox : public QWidget {
  Q_OBJECT
 public:
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  SafeScreenBox(std::optional<QColor> color, QWidget* parent);
  virtual int boxHeight() const = 0;
  virtual QColor fillColor() const { return m_color.value_or(Qt::transparent); }
  int topPadding() const;
  int bottomPadding() const;

  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::optional<QColor> m_color;
};
