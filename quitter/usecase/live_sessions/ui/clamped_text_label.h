#pragma once

#include <QLabel>

// Wrapped plain text of at most `maxLines` lines; what does not fit ends in an ellipsis.
class ClampedTextLabel : public QLabel {
  Q_OBJECT
 public:
  ClampedTextLabel(QString text, int maxLines, QWidget* parent = nullptr);

  QString fullText() const { return m_text; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  // Any width: the text wraps and clamps to what it gets.
  QSize minimumSizeHint() const override { return {0, fontMetrics().lineSpacing()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The lines the text takes at `width`, the last one cut with an ellipsis when it goes on.
  QStringList linesFor(int width) const;
  void clamp();

  QString m_text;
  int m_maxLines;
};
