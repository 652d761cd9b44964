#pragma once

#include <QLabel>

class OpacityFader;

// A tab's badge: the count in white bold on a pill of the interactive colour, "99+" above 99;
// shown only while the count is above 0: it fades in and goes at once.
class TabIndicator : public QLabel {
  Q_OBJECT
 public:
  explicit TabIndicator(QWidget* parent = nullptr);

  void setCount(qint64 count);
  static QString badgeText(qint64 count);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  OpacityFader* m_fader;
};
