#pragma once

#include <QWidget>

// The icon of a sample figure: a coin in the quit data's currency for "money", else the
// figure's picture.
class PreviewStatIcon : public QWidget {
  Q_OBJECT
 public:
  // `coinColor`: the background of the money coin.
  PreviewStatIcon(const QString& icon, double size, QColor coinColor = QColor(255, 210, 0),
                  QWidget* parent = nullptr);
};
