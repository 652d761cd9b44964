/*
 * Lays out the message row and keeps the field's text within the limit and its height fitted to
 * the lines. Each change of the field is checked by signal handlers: an accepted state is
 * remembered in `m_lastAccepted` and announced by `edited`, and a text too long is replaced by the
 * remembered one through `setState`. `m_restoring` keeps the handlers quiet while `setState`
 * itself changes the field.
 */
#include "quitter/usecase/community/ui/chat_message_input_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/layout/phone_scrolling.h"
#include "quitter/usecase/community/ui/named_icon_button.h"

namespace {

constexpr char32_t kInputSendIcon = 0xE571;  // send
constexpr int kInputMaxVisibleLines = 4;

// The send button: the send glyph on a filled circle.
class SendMessageButton : public AppIconButton {
 public:
  SendMessageButton() : AppIconButton(kInputSendIcon, QColor(Qt::white), true) {
    setObjectName("send_message_button");
    setFixedSize(44, 44);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppThemeData::of(this).colorScheme.primary);
    // The inset of 2 on each side leaves a circle of 40 in the button's 44.
    painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    paintIcon(painter, rect(), Qt::white);
  }
};

}  // namespace

ChatMessageInputWidget::ChatMessageInputWidget(std::function<void(const QString& text)> send,
                                               QWidget* parent)
    : QWidget(parent),
      m_field(new QPlainTextEdit),
      m_toggle(new NamedIconButton(QStringLiteral("insert_emoticon"))) {
  setObjectName("chat_message_input");
  const AppThemeData& theme = AppThemeData::of(this);
  m_toggle->setObjectName("emoji_keyboard_toggle");
  m_toggle->setFixedSize(44, 44);
  connect(m_toggle, &QAbstractButton::clicked, this, &ChatMessageInputWidget::emojiToggleClicked);

  m_field->setObjectName("chat_message_field");
  m_field->setPlaceholderText(appTexts(this).community_chat_edittext_hint());
  // Tab moves the focus on instead of typing a tab character.
  m_field->setTabChangesFocus(true);
  m_field->setFrameShape(QFrame::NoFrame);
  m_field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_field->document()->setDocumentMargin(8);
  theme.textTheme.bodyLarge.applyTo(*m_field);
  PhoneScrolling::install(m_field);
  // A resize of the field may rewrap its text, so `eventFilter` fits the height again.
  m_field->installEventFilter(this);
  connect(m_field, &QPlainTextEdit::textChanged, this, &ChatMessageInputWidget::onTextChanged);
  // Plain cursor moves are remembered as well, so undoing a text that is too long also puts the
  // cursor back where it was.
  connect(m_field, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    // Typing moves the cursor before the text's change is told: a text past the limit is
    // undone there, never remembered.
    if (!m_restoring && ChatInputEditing::fits(m_field->toPlainText())) {
      m_lastAccepted = state();
      emit edited();
    }
  });

  auto* sendButton = new SendMessageButton;
  // The text goes out as it stands and the field keeps it; emptying the field is left to the
  // receiver.
  connect(sendButton, &QAbstractButton::clicked, this,
          [this, send = std::move(send)] { send(m_field->toPlainText()); });

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 6, 8, 6);
  row->setSpacing(4);
  row->addWidget(m_toggle, 0, Qt::AlignBottom);
  row->addWidget(m_field, 1);
  row->addWidget(sendButton, 0, Qt::AlignBottom);
  setAutoFillBackground(true);
  QPalette surface = palette();
  surface.setColor(QPalette::Window, theme.colorScheme.surfaceContainer);
  surface.setColor(QPalette::Base, theme.colorScheme.surfaceContainer);
  setPalette(surface);
  fitHeight();
}

ChatInputState ChatMessageInputWidget::state() const {
  return {m_field->toPlainText(), m_field->textCursor().position()};
}

void ChatMessageInputWidget::setState(const ChatInputState& state) {
  // `setPlainText` and `setTextCursor` each send signals. Without the flag the handlers would
  // record the new text with a cursor not yet placed, and announce it too early.
  m_restoring = true;
  m_field->setPlainText(state.text);
  QTextCursor cursor = m_field->textCursor();
  // Qt ignores a cursor position outside the document, so an out-of-range one is pulled to the
  // nearest end.
  cursor.setPosition(std::clamp(state.cursor, 0, static_cast<int>(state.text.size())));
  m_field->setTextCursor(cursor);
  m_restoring = false;
  // Read back from the field, so the clamped cursor is what gets remembered.
  m_lastAccepted = this->state();
  fitHeight();
  if (cursor.position() == state.text.size()) scrollToBottom();
  // The handlers were silenced above, so the change is announced here, once.
  emit edited();
}

void ChatMessageInputWidget::scrollToBottom() {
  m_field->verticalScrollBar()->setValue(m_field->verticalScrollBar()->maximum());
}

void ChatMessageInputWidget::setEmojiKeyboardShown(bool shown) {
  m_toggle->setIconName(shown ? QStringLiteral("keyboard") : QStringLiteral("insert_emoticon"));
}

void ChatMessageInputWidget::onTextChanged() {
  if (m_restoring) return;
  if (!ChatInputEditing::fits(m_field->toPlainText())) {
    // Typing or pasting past the limit is undone whole.
    const ChatInputState accepted = m_lastAccepted;
    // A copy is passed because `setState` takes a reference and assigns `m_lastAccepted` on its
    // way. Pasting 10 characters after 595 thus brings back the 595, and `setState` does the
    // announcing.
    setState(accepted);
    return;
  }
  m_lastAccepted = state();
  fitHeight();
  emit edited();
}

void ChatMessageInputWidget::fitHeight() {
  const QFontMetrics metrics(m_field->font());
  int lines = 0;
  // A wrapped paragraph counts its laid-out lines and one without a layout yet counts as one.
  // Paragraphs of 1, 0 and 3 lines make 5, cut to 4 below.
  for (QTextBlock block = m_field->document()->begin(); block.isValid(); block = block.next()) {
    lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
  }
  lines = std::clamp(lines, 1, kInputMaxVisibleLines);
  const int margins = 2 * static_cast<int>(m_field->document()->documentMargin());
  // With a line spacing of 20 and a margin of 8, two lines give 40 + 16 + 4 = 60.
  m_field->setFixedHeight(lines * metrics.lineSpacing() + margins + 4);
}

bool ChatMessageInputWidget::eventFilter(QObject* watched, QEvent* event) {
  // Setting the height resizes the field and leads back here; that ends once the computed height
  // stays the same.
  if (watched == m_field && event->type() == QEvent::Resize) fitHeight();
  return QWidget::eventFilter(watched, event);
}

#include "moc_chat_message_input_widget.cpp"
