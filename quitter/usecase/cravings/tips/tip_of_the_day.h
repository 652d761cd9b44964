#pragma once

#include <QDateTime>
#include <QString>

// One tip against cravings.
struct Tip {
  // The group's text without "!" and "¡".
  QString groupTitle;
  QString text;
  // Also names the illustration.
  QString identifier;

  QString illustrationPath() const {
    return QStringLiteral("packages/common/assets/tips_of_the_day/") + identifier +
           QStringLiteral(".svg");
  }
};

// A tip and the moment it is released.
struct TipOfTheDay {
  Tip tip;
  QDateTime releaseDate;
};
