/*
 * Stands in for emoji glyphs in a text document with cached images. `insert` writes one object
 * replacement character whose format carries the emoji's text; the document's layout then asks
 * `intrinsicSize` for room and `drawObject` for the painting. Both read that property back and go
 * through `picture`, whose cache is shared by the whole process.
 */
#include "quitter/usecase/community/ui/chat_emoji_pictures.h"

#include <unicode/uchar.h>

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Enough for every emoji of a busy room in a few sizes; a picture is a few kilobytes.
constexpr int kChatEmojiPicturesKept = 1024;
constexpr char16_t kChatEmojiVariationSelector = 0xFE0F;
constexpr int kChatEmojiClusterProperty = QTextFormat::UserProperty + 1;

}  // namespace

ChatEmojiPictures::ChatEmojiPictures(QObject* parent) : QObject(parent) {}

// The first code point decides, or a variation selector anywhere in the cluster: U+2764 alone is
// no emoji here, but U+2764 followed by U+FE0F is.
bool ChatEmojiPictures::isEmoji(QStringView cluster) {
  if (cluster.isEmpty()) return false;
  const char32_t first = cluster.toUcs4().first();
  return u_hasBinaryProperty(static_cast<UChar32>(first), UCHAR_EMOJI_PRESENTATION) ||
         cluster.contains(QChar(kChatEmojiVariationSelector));
}

void ChatEmojiPictures::insert(QTextCursor& cursor, const QString& cluster,
                               const QTextCharFormat& format) {
  QTextCharFormat object = format;
  // The layout finds the drawing handler by this type, so the handler must be registered under the
  // same `kObjectType`.
  object.setObjectType(kObjectType);
  object.setProperty(kChatEmojiClusterProperty, cluster);
  cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

QImage ChatEmojiPictures::picture(const QString& cluster, const QFont& font, qreal devicePixelRatio) {
  static QCache<QString, QImage> pictures(kChatEmojiPicturesKept);
  const QString key = font.key() + '|' + QString::number(devicePixelRatio) + '|' + cluster;
  if (const QImage* kept = pictures.object(key)) return *kept;
  const QFontMetricsF metrics(font);
  const QSizeF size(metrics.horizontalAdvance(cluster), metrics.height());
  // At ratio 2 a 20 by 24 cluster gets 40 by 48 pixels. At least one pixel each way, because a
  // painter cannot open a null image.
  auto* drawn = new QImage((size * devicePixelRatio).toSize().expandedTo(QSize(1, 1)),
                           QImage::Format_ARGB32_Premultiplied);
  drawn->setDevicePixelRatio(devicePixelRatio);
  drawn->fill(Qt::transparent);
  {
    // The painter's own scope ends the painting before the image is copied.
    QPainter painter(drawn);
    painter.setFont(font);
    painter.drawText(QPointF(0, metrics.ascent()), cluster);
  }
  // The cache owns `drawn` once it is inserted and may delete it, so the result is copied first.
  const QImage result = *drawn;
  pictures.insert(key, drawn);
  return result;
}

// As tall as the font's ascent, so the object stands on the baseline as a glyph does; its picture
// reaches into the line's descent below.
QSizeF ChatEmojiPictures::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
  // The document's default font is used here and in `drawObject`, so the room kept and the picture
  // drawn agree.
  const QFont font = document->defaultFont();
  const QImage shown = picture(format.property(kChatEmojiClusterProperty).toString(), font, 1);
  return {shown.deviceIndependentSize().width(), QFontMetricsF(font).ascent()};
}

void ChatEmojiPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                   int, const QTextFormat& format) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
  painter->drawImage(rect.topLeft(), picture(format.property(kChatEmojiClusterProperty).toString(),
                                             document->defaultFont(), ratio));
}

#include "moc_chat_emoji_pictures.cpp"
