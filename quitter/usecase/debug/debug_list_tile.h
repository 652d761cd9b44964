#pragma once

#include <QAbstractButton>
#include <functional>

class QHBoxLayout;

// A row of the developer tools: a Material icon (0: a blank of its size), a title and, optionally,
// a widget at the end (a switch); a tap anywhere on it runs its action.
class DebugListTile : public QAbstractButton {
  Q_OBJECT
 public:
  DebugListTile(char32_t icon, const QString& title, std::function<void()> onTap,
                QWidget* parent = nullptr);

  void setTrailing(QWidget* trailing);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QHBoxLayout* m_row;
  bool m_hovered = false;
};
