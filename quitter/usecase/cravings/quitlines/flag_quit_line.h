#pragma once

#include <QString>
#include <QWidget>

class AppSvg;

// A quitline country's flag, a small rounded picture named by the row's flag identifier.
class FlagQuitLine : public QWidget {
  Q_OBJECT
 public:
  explicit FlagQuitLine(const QString& flag, QWidget* parent = nullptr);

  static QString assetPath(const QString& flag);
};
