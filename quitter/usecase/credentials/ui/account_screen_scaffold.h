#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

// The page of the account screens: the app bar with its title over a scrolling column of the
// app's content width, padded 16 at the sides and 8 above and below. The column starts with a
// picture when there is one and ends with the safe bottom area, unless a part below the column
// keeps that area.
class AccountScreenScaffold : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    QString title;
    // An SVG asset drawn `pictureHeight` high, 16 above the screen's parts; none when empty.
    QString picture;
    int pictureHeight = 0;
    // Stays under the scrolling column (a bottom card) and keeps the safe bottom area itself.
    QWidget* bottom = nullptr;
  };

  explicit AccountScreenScaffold(const Options& options, QWidget* parent = nullptr);

  // Where the screen adds its parts, below the picture.
  QVBoxLayout* column() const { return m_column; }

 private:
  QVBoxLayout* m_column;
};
