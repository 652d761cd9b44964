#pragma once

#include <QWidget>

// One line of text that shows its short variant when the preferred one does not fit, and ends
// with an ellipsis when even that is too long. Font and colour are those of its place.
class AdaptiveText : public QWidget {
  Q_OBJECT
 public:
  AdaptiveText(QString text, QString shortText, QWidget* parent = nullptr);

  // What it shows at its present width.
  QString shownText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
  QString m_shortText;
};
