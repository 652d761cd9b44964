#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTextObjectInterface>

class QTextCursor;

// Colour emoji as pictures, each drawn once per emoji, font and pixel ratio. The colour emoji
// font's glyphs are PNG images that the text engine decodes again for every glyph at every
// layout and paint, so a text of hundreds of emoji took seconds; a picture is decoded once.
// Registered with a document's layout, it draws the emoji objects that `insert` puts in.
class ChatEmojiPictures : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  static constexpr int kObjectType = QTextFormat::UserObject + 1;

  explicit ChatEmojiPictures(QObject* parent = nullptr);

  // Whether the grapheme `cluster` shows as a colour emoji.
  static bool isEmoji(QStringView cluster);
  // Puts `cluster` at the cursor as an emoji object with `format`'s other properties.
  static void insert(QTextCursor& cursor, const QString& cluster, const QTextCharFormat& format);
  // `cluster` drawn in `font`: as wide as its advance and as tall as the font's line.
  static QImage picture(const QString& cluster, const QFont& font, qreal devicePixelRatio);

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;
};
