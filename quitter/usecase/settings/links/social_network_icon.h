#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class AppSvg;

// A social network's 20-pixel icon in the theme's text colour, taken again when the theme
// changes.
class SocialNetworkIcon : public QWidget {
  Q_OBJECT
 public:
  explicit SocialNetworkIcon(QString asset, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;

 private:
  void paintInThemeColour();

  QString m_asset;
  QColor m_color;
  QPointer<AppSvg> m_picture;
};
