/*
 * Renders chat elements as one wrapped text in a QTextDocument and turns clicks on it into
 * signals. rebuild writes the elements in the theme's colours, and each mention or usable link
 * becomes an anchor whose href is the element's index. A click goes from the pressed anchor
 * through linkActivated to onLinkActivated, which looks the index up in m_elements. Measuring,
 * painting and hit testing share the one document, so they lay it out at the width they need
 * first; sizes stay cached until the text options are applied again.
 */
#include "quitter/usecase/community/ui/text_with_mentions.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QUrl>
#include <cmath>

#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/theme/app_theme_data.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/ui/chat_emoji_pictures.h"

namespace {

// A wrapped text's preferred width: about this many average characters, as a label's.
constexpr int kTextWithMentionsPreferredChars = 80;

// Takes the URL by value, so it lives in the coroutine's frame across the await.
QCoro::Task<> openChatLink(QString url) {
  const AppUrlLauncher launcher;
  co_await launcher.openExternalApplication(url);
}

// Inserts `text` as written, its colour emoji as pictures.
void insertTextWithMentionsPiece(QTextCursor& cursor, const QString& text,
                                 const QTextCharFormat& format) {
  // Goes grapheme by grapheme, because one emoji may span several code points and must reach
  // isEmoji whole. Other text is gathered into runs: "ab", an emoji and "c" become an insert of
  // "ab", a picture, and "c" from the insert after the loop.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype runStart = 0;
  qsizetype start = 0;
  for (qsizetype end = graphemes.toNextBoundary(); end >= 0; end = graphemes.toNextBoundary()) {
    const QString cluster = text.mid(start, end - start);
    if (ChatEmojiPictures::isEmoji(cluster)) {
      if (start > runStart) cursor.insertText(text.mid(runStart, start - runStart), format);
      ChatEmojiPictures::insert(cursor, cluster, format);
      runStart = end;
    }
    start = end;
  }
  if (text.size() > runStart) cursor.insertText(text.mid(runStart), format);
}

}  // namespace

TextWithMentions::TextWithMentions(QList<ChatTextElement> elements, QWidget* parent)
    : QWidget(parent), m_elements(std::move(elements)) {
  setObjectName("text_with_mentions");
  // Without tracking, moves arrive only while a button is held, and the hand cursor would not
  // appear on hover.
  setMouseTracking(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  m_document.setDocumentMargin(0);
  m_document.setUndoRedoEnabled(false);
  // The layout asks this handler to measure and draw the emoji objects; without it the pictures
  // would not appear.
  m_document.documentLayout()->registerHandler(ChatEmojiPictures::kObjectType,
                                               new ChatEmojiPictures(this));
  connect(this, &TextWithMentions::linkActivated, this, &TextWithMentions::onLinkActivated);
  // A mention hides the keyboard and opens the member's profile; a link opens outside the app.
  connect(this, &TextWithMentions::mentionTapped, this, [this](const QString& nick) {
    ServiceRegistry& registry = ServiceRegistry::instance();
    if (registry.isRegistered<CommunityStreams>()) getIt<CommunityStreams>()->publishChatTabChanged();
    if (registry.isRegistered<CommunityScreens>()) {
      getIt<CommunityScreens>()->openProfile(this, nick, PublicUserProfileSource::chat);
    }
  });
  connect(this, &TextWithMentions::linkTapped, this, [](const QString& url) {
    runDetached(openChatLink(url), "Opening a chat link failed");
  });
  rebuild();
}

QString TextWithMentions::linkTarget(const UrlElement& link) {
  // Accepts only a strictly valid http or https URL with a host. Anything else, such as a
  // "mailto:" address or text without a scheme, gives an empty string, and write then leaves the
  // element as plain text.
  const QUrl url(link.url, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
  return url.toString(QUrl::FullyEncoded);
}

void TextWithMentions::write(QTextDocument& document, const QList<ChatTextElement>& elements,
                             const QColor& textColor, const QColor& ownMentionColor,
                             const QColor& linkColor) {
  document.clear();
  QTextCursor cursor(&document);
  // One layout at the end, not one per piece.
  cursor.beginEditBlock();
  QTextCharFormat plain;
  plain.setForeground(textColor);
  for (int i = 0; i < elements.size(); ++i) {
    const ChatTextElement& element = elements[i];
    // Starts from the plain format for each element, so the colour and weight of an anchor do not
    // run into the text after it.
    QTextCharFormat format = plain;
    const auto anchor = [&](const QColor& color, bool underline, bool strong) {
      format.setAnchor(true);
      format.setAnchorHref(QString::number(i));
      format.setForeground(color);
      format.setFontUnderline(underline);
      if (strong) format.setFontWeight(QFont::DemiBold);
    };
    if (const auto* link = std::get_if<UrlElement>(&element)) {
      if (!linkTarget(*link).isEmpty()) anchor(linkColor, true, false);
    } else if (std::holds_alternative<Mention>(element)) {
      anchor(textColor, false, true);
    } else if (std::holds_alternative<MentionToLoggedInUser>(element)) {
      anchor(ownMentionColor, false, true);
    }
    const QString text = std::visit([](const auto& piece) { return piece.text; }, element);
    insertTextWithMentionsPiece(cursor, text, format);
  }
  cursor.endEditBlock();
}

void TextWithMentions::setAlignment(Qt::Alignment alignment) {
  m_alignment = alignment;
  applyTextOption();
  update();
}

void TextWithMentions::applyTextOption() {
  // Only the horizontal part goes into the document; paintEvent applies the vertical part by
  // shifting the painter.
  QTextOption option(m_alignment & Qt::AlignHorizontal_Mask);
  // Lets a long URL or an unbroken word wrap in the middle instead of running out of the bubble.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(layoutDirection());
  m_document.setDefaultTextOption(option);
  // Alignment, wrapping and direction feed into the layout, so sizes measured before no longer
  // count.
  m_heightForWidth.clear();
  m_sizeHint.reset();
}

void TextWithMentions::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Applying the style in rebuild can send change events back here; the flag drops them.
  if (m_building) return;
  // A new parent can bring another theme, and its colours are written into the document, so the
  // text is written again.
  if (event->type() == QEvent::ParentChange) rebuild();
  if (event->type() == QEvent::LayoutDirectionChange) {
    applyTextOption();
    updateGeometry();
  }
}

void TextWithMentions::rebuild() {
  m_building = true;
  const AppThemeData& theme = AppThemeData::of(this);
  AppTextStyle style = theme.textTheme.bodyMedium;
  // Two above the theme's body size; a theme without one gives 14 + 2 = 16.
  style.size = style.size.value_or(14) + 2;
  style.applyTo(*this);
  const QColor text = style.color.value_or(theme.colorScheme.onSurface);
  const QColor ownMention = theme.isDark() ? QColor(0xFF, 0xB7, 0x4D) : QColor(0xE6, 0x51, 0x00);
  const QColor link = theme.isDark() ? QColor(0x82, 0xB1, 0xFF) : QColor(0x15, 0x65, 0xC0);
  // The font and colours have to be settled before write uses them, and applyTextOption comes
  // after it to drop the sizes of the old text.
  m_document.setDefaultFont(font());
  write(m_document, m_elements, text, ownMention, link);
  applyTextOption();
  m_building = false;
  updateGeometry();
  update();
}

void TextWithMentions::layOutAt(int width) const {
  // A new width makes the document lay itself out again, so an unchanged one is skipped.
  if (!qFuzzyCompare(m_document.textWidth(), qreal(width))) m_document.setTextWidth(width);
}

int TextWithMentions::heightForWidth(int width) const {
  // A cached height returns without touching the document, which may still be laid out at another
  // width.
  const auto known = m_heightForWidth.constFind(width);
  if (known != m_heightForWidth.cend()) return *known;
  layOutAt(width);
  const int height = static_cast<int>(std::ceil(m_document.size().height()));
  m_heightForWidth.insert(width, height);
  return height;
}

QSize TextWithMentions::sizeHint() const {
  if (!m_sizeHint) {
    // As wide as the text on one line, up to a wrapped label's width.
    const int most = fontMetrics().averageCharWidth() * kTextWithMentionsPreferredChars;
    // A width of -1 turns wrapping off, so idealWidth is that of the longest line. With an average
    // character 8 wide the cap is 640: a text 200 wide stays at 200, one 900 wide wraps at 640.
    layOutAt(-1);
    const int width = std::min(most, static_cast<int>(std::ceil(m_document.idealWidth())));
    m_sizeHint = QSize(width, heightForWidth(width));
  }
  return *m_sizeHint;
}

QSize TextWithMentions::minimumSizeHint() const {
  // Lets layouts shrink the text to about four characters; the height returned is the taller one
  // for that width.
  const int width = std::min(sizeHint().width(), fontMetrics().averageCharWidth() * 4);
  return {width, heightForWidth(width)};
}

void TextWithMentions::paintEvent(QPaintEvent*) {
  // Needed even when the height is cached, because sizeHint or a layout query may have left the
  // document at another width.
  layOutAt(width());
  QPainter painter(this);
  const int textHeight = heightForWidth(width());
  // In a widget 100 high, a text 40 high moves down by 30 when centred and by 60 at the bottom.
  if (m_alignment & Qt::AlignVCenter) painter.translate(0, (height() - textHeight) / 2);
  if (m_alignment & Qt::AlignBottom) painter.translate(0, height() - textHeight);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.clip = QRectF(rect());
  m_document.documentLayout()->draw(&painter, context);
}

QString TextWithMentions::anchorAt(const QPoint& position) const {
  layOutAt(width());
  return m_document.documentLayout()->anchorAt(position);
}

void TextWithMentions::mousePressEvent(QMouseEvent* event) {
  // A press on an anchor is kept here; any other goes to QWidget, which ignores it so that a
  // parent can handle it.
  m_pressedAnchor = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
  if (m_pressedAnchor.isEmpty()) QWidget::mousePressEvent(event);
}

void TextWithMentions::mouseMoveEvent(QMouseEvent* event) {
  const bool overAnchor = !anchorAt(event->position().toPoint()).isEmpty();
  setCursor(overAnchor ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QWidget::mouseMoveEvent(event);
}

void TextWithMentions::mouseReleaseEvent(QMouseEvent* event) {
  // Cleared whatever happens next. The click counts only if the release lands on the anchor that
  // was pressed, so sliding off cancels it.
  const QString pressed = std::exchange(m_pressedAnchor, QString());
  if (!pressed.isEmpty() && anchorAt(event->position().toPoint()) == pressed) {
    emit linkActivated(pressed);
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TextWithMentions::onLinkActivated(const QString& href) {
  bool isIndex = false;
  const int index = href.toInt(&isIndex);
  // An href that is not a number or lies outside the list is ignored.
  if (!isIndex || index < 0 || index >= m_elements.size()) return;
  const ChatTextElement& element = m_elements[index];
  if (const auto* link = std::get_if<UrlElement>(&element)) {
    const QString target = linkTarget(*link);
    if (!target.isEmpty()) emit linkTapped(target);
  } else if (const auto* mention = std::get_if<Mention>(&element)) {
    // Drops the leading "@", so listeners get the bare nick.
    emit mentionTapped(mention->text.mid(1));
  } else if (const auto* own = std::get_if<MentionToLoggedInUser>(&element)) {
    emit mentionTapped(own->text.mid(1));
  }
}

#include "moc_text_with_mentions.cpp"
