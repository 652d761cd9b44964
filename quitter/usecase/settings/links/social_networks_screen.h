#pragma once

#include <QString>
#include <QWidget>

// The product's pages on social networks, each opened in the browser; the Strava club only
// while its remote switch is on.
class SocialNetworksScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SocialNetworksScreen(QWidget* parent = nullptr);

  // What a row shows of a page's address: its host without "www.", and the path, in lower case.
  static QString displayText(const QString& address);
};
