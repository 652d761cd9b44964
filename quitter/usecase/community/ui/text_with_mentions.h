#pragma once

#include <QHash>
#include <QList>
#include <QTextDocument>
#include <QWidget>
#include <optional>

#include "quitter/usecase/community/api/text_element.h"

// A message text with its mentions set off (the signed-in member's in the accent colour) and its
// links underlined. What a member wrote is only ever text: the document is written piece by
// piece, never parsed as markup, and a link's target is only the element's http(s) address.
// Colour emoji are drawn from pictures made once each (ChatEmojiPictures), and the text is laid
// out once per width.
class TextWithMentions : public QWidget {
  Q_OBJECT
 public:
  explicit TextWithMentions(QList<ChatTextElement> elements, QWidget* parent = nullptr);

  void setAlignment(Qt::Alignment alignment);

  // Writes `elements` into `document` in the given colours; a link's or a mention's anchor is the
  // index of its element, a colour emoji an object that ChatEmojiPictures draws.
  static void write(QTextDocument& document, const QList<ChatTextElement>& elements,
                    const QColor& textColor, const QColor& ownMentionColor,
                    const QColor& linkColor);
  // The address a link element opens: its normalised http or https address, else none.
  static QString linkTarget(const UrlElement& link);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // An anchor was tapped: the index of its element.
  void linkActivated(const QString& href);
  void mentionTapped(const QString& nick);
  void linkTapped(const QString& url);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void rebuild();
  void applyTextOption();
  // Lays the document out at `width` unless it already is.
  void layOutAt(int width) const;
  QString anchorAt(const QPoint& position) const;
  void onLinkActivated(const QString& href);

  QList<ChatTextElement> m_elements;
  Qt::Alignment m_alignment = Qt::AlignLeading | Qt::AlignTop;
  mutable QTextDocument m_document;
  // By width, for the document as it is.
  mutable QHash<int, int> m_heightForWidth;
  mutable std::optional<QSize> m_sizeHint;
  QString m_pressedAnchor;
  bool m_building = false;
};
