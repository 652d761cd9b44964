#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

// A box around its content with a filled, rounded background and a line down its start side
// (the moderators' quotes, comments and translations).
class SideLineBox : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    QColor fill = Qt::transparent;
    QColor line;
    int lineWidth = 3;
    double radius = 0;
    QMargins padding;
    // A 1 px border on every side instead of the start line.
    bool bordered = false;
  };

  SideLineBox(QWidget* content, Look look, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look m_look;
};
