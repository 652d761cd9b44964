#pragma once

#include <QWidget>

// A gap of 16 at the top of a screen in the dark theme, none in the light one.
class AppTopScreenPaddingOnDarkMode : public QWidget {
  Q_OBJECT
 public:
  explicit AppTopScreenPaddingOnDarkMode(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void changeEvent(QEvent* event) override;
};
