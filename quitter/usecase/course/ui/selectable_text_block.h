#pragma once

#include <QTextBrowser>

// A course text the reader can select but not edit, as tall as its text, without a context
// menu; it reports the selected part whenever the selection changes and is not collapsed.
class SelectableTextBlock : public QTextBrowser {
  Q_OBJECT
 public:
  SelectableTextBlock(const QString& html, const QFont& font, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {0, 0}; }

 signals:
  void selectedPart(const QString& text);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};
