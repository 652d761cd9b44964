#pragma once

#include <QString>
#include <QWidget>

// The picture a shared tip becomes: a white square with the tip's illustration, its group and
// text, the product logo and slogan.
class SharedTipOfTheDayWidget : public QWidget {
  Q_OBJECT
 public:
  SharedTipOfTheDayWidget(const QString& illustrationPath, const QString& groupTitle,
                          const QString& tipText, Qt::LayoutDirection direction,
                          QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
