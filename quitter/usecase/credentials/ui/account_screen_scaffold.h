#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

// The page of the account screens: the app bar with its title over a column that starts with a
// picture and scrolls when the window leaves it too little room.
class AccountScreenScaffold : public QWidget {
  Q_OBJECT
 public:
  // `picture`: an SVG asset path, drawn `pictureHeight` high.
  AccountScreenScaffold(const QString& title, const QString& picture, int pictureHeight,
                        QWidget* parent = nullptr);

  // Below the picture: the screen adds its parts, then a stretch.
  QVBoxLayout* column() const { return m_column; }

 private:
  QVBoxLayout* m_column;
};
