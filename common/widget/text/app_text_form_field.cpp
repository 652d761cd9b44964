/*
 * Wraps a single-line or multi-line Qt editor in a painted outline with label, hint, error and
 * counter. The constructor creates exactly one of the two editors, and later code branches on
 * which pointer is set. Typing goes from the editor's signal through textEdited() to the onChanged
 * callback and a repaint, while validate() stores the error that sizeHint() and paintEvent() read.
 * Focus, palette and parent changes lead back to applyStyle(), and direction changes to
 * applyDirection() and layoutChildren(). Height, box and editor placement share labelSpace() and
 * editorHeight(), so they must change together.
 */
#include "common/widget/text/app_text_form_field.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>

#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/layout/phone_scrolling.h"

namespace {

constexpr int kPadding = 16;
constexpr int kHelperGap = 4;

// Starts from the caller's keyboard type and only adds flags, so several autofill hints add up; a
// name without a branch here, such as "username", adds nothing.
Qt::InputMethodHints hintsFor(const AppTextFormFieldOptions& o) {
  Qt::InputMethodHints hints = o.keyboardType;
  if (!o.autocorrect || !o.enableSuggestions) hints |= Qt::ImhNoPredictiveText;
  for (const QString& hint : o.autofillHints) {
    if (hint == "email") hints |= Qt::ImhEmailCharactersOnly;
    if (hint == "telephoneNumber") hints |= Qt::ImhDialableCharactersOnly;
    if (hint == "password" || hint == "newPassword") {
      hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhHiddenText;
    }
  }
  return hints;
}

}  // namespace

AppTextFormField::AppTextFormField(Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
  setObjectName("app_text_form_field");
  // An obscured field needs QLineEdit's password echo, so it ignores maxLines; otherwise a field
  // without a maximum is multi-line.
  const bool oneLine = m_options.obscureText || m_options.maxLines == 1;
  QWidget* editor = nullptr;
  if (oneLine) {
    m_line = new QLineEdit(m_options.text, this);
    m_line->setFrame(false);
    m_line->setEchoMode(m_options.obscureText ? QLineEdit::Password : QLineEdit::Normal);
    m_line->setReadOnly(m_options.readOnly);
    if (m_options.maxLength) m_line->setMaxLength(*m_options.maxLength);
    if (m_options.inputFormatter) m_line->setValidator(m_options.inputFormatter);
    // textEdited, unlike textChanged, stays silent for setText(), so only the user's edits are
    // reported from this editor.
    connect(m_line, &QLineEdit::textEdited, this, &AppTextFormField::textEdited);
    connect(m_line, &QLineEdit::returnPressed, this, [this] {
      // Submission reads the text after the completion callback has run, so it includes what that
      // callback changed.
      if (m_options.onEditingComplete) m_options.onEditingComplete();
      if (m_options.onFieldSubmitted) m_options.onFieldSubmitted(text());
    });
    if (!m_options.enableInteractiveSelection) m_line->setContextMenuPolicy(Qt::NoContextMenu);
    editor = m_line;
  } else {
    m_multi = new QPlainTextEdit(m_options.text, this);
    m_multi->setFrameShape(QFrame::NoFrame);
    m_multi->setReadOnly(m_options.readOnly);
    m_multi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PhoneScrolling::install(m_multi);
    m_multi->viewport()->setAutoFillBackground(false);
    connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
      // Cutting the text emits textChanged again, and that nested call reports the result. With a
      // limit of 5, "abcdef" is set to "abcde", the inner call passes "abcde" on, and the return
      // keeps the outer call from reporting it twice.
      if (m_options.maxLength && text().size() > *m_options.maxLength) {
        m_multi->setPlainText(text().left(*m_options.maxLength));
        // setPlainText() puts the cursor at the start; move it back to where typing goes on.
        m_multi->moveCursor(QTextCursor::End);
        return;
      }
      textEdited();
      updateGeometry();
    });
    editor = m_multi;
  }
  editor->setObjectName("app_text_form_field_editor");
  editor->setInputMethodHints(hintsFor(m_options));
  editor->setAutoFillBackground(false);
  editor->setAttribute(Qt::WA_TranslucentBackground);
  editor->setFocusPolicy(m_options.canRequestFocus ? Qt::StrongFocus : Qt::NoFocus);
  editor->installEventFilter(this);
  // The field becomes the suffix's parent and so deletes it.
  if (m_options.suffixIcon) m_options.suffixIcon->setParent(this);
  // Both need the editor to exist, so they come after its creation.
  applyStyle();
  applyDirection();
  if (m_options.autofocus && m_options.canRequestFocus) editor->setFocus();
}

QWidget* AppTextFormField::editor() const {
  if (m_line) return m_line;
  return m_multi;
}

QString AppTextFormField::text() const { return m_line ? m_line->text() : m_multi->toPlainText(); }

void AppTextFormField::setText(const QString& text) {
  if (m_line) {
    m_line->setText(text);
  } else {
    m_multi->setPlainText(text);
  }
  update();
}

// The number of lines the editor is sized for, not the number in the text: with minLines 3 one
// line gives 3, and with maxLines 3 five lines give 3. When both limits are set, minLines must not
// exceed maxLines, as std::clamp requires.
int AppTextFormField::lineCount() const {
  if (m_line) return 1;
  const int lines = m_multi->document()->lineCount();
  const int least = m_options.minLines.value_or(1);
  return m_options.maxLines ? std::clamp(lines, least, *m_options.maxLines)
                            : std::max(lines, least);
}

QColor AppTextFormField::textColor() const {
  if (m_options.readOnly) return readOnlyInputTextColor(this);
  return AppThemeData::of(this).textTheme.bodyMedium.color.value_or(QColor(Qt::black));
}

bool AppTextFormField::validate() {
  // The error is stored first because the size hint and the helper line depend on it; an accepted
  // text clears it.
  m_error = m_options.validator ? m_options.validator(text()) : std::nullopt;
  updateGeometry();
  layoutChildren();
  update();
  return !m_error;
}

void AppTextFormField::textEdited() {
  if (m_options.onChanged) m_options.onChanged(text());
  // The counter and the label are painted by this widget, not the editor, and both depend on the
  // text.
  update();
}

void AppTextFormField::applyStyle() {
  const AppTextStyle style = AppThemeData::of(this).textTheme.bodyMedium;
  const QFont font = style.font(QApplication::font(), AppScope::of(this)->textScaleFactor());
  QPalette p = editor()->palette();
  p.setColor(QPalette::Text, textColor());
  p.setColor(QPalette::Base, Qt::transparent);
  p.setColor(QPalette::PlaceholderText, AppThemeData::of(this).hintColor);
  // Only the editor's palette and font are set; changing this widget's own palette would send
  // PaletteChange and call this method again.
  editor()->setPalette(p);
  editor()->setFont(font);
  if (m_line) {
    // A resting label is drawn over the editor's area, so the hint waits until the label floats or
    // is absent.
    m_line->setPlaceholderText(
        labelFloats() || !m_options.labelText ? m_options.hintText.value_or(QString()) : QString());
  } else {
    m_multi->setPlaceholderText(m_options.hintText.value_or(QString()));
  }
}

void AppTextFormField::setHintText(const QString& hint) {
  m_options.hintText = hint;
  applyStyle();
}

void AppTextFormField::applyDirection() {
  // Both editors would otherwise take their side from the first strong letter of the text,
  // leaving an English value on the left of a right-to-left field. What is typed keeps reading
  // in its own direction.
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), m_options.textAlign);
  if (m_line) {
    m_line->setAlignment(align | Qt::AlignVCenter);
    return;
  }
  QTextOption option = m_multi->document()->defaultTextOption();
  option.setAlignment(align);
  m_multi->document()->setDefaultTextOption(option);
}

bool AppTextFormField::hasFocusInside() const { return editor()->hasFocus(); }

bool AppTextFormField::labelFloats() const {
  return m_options.labelText && (hasFocusInside() || !text().isEmpty());
}

QString AppTextFormField::counterText() const {
  const int length = static_cast<int>(text().size());
  // A custom builder wins even without a maximum length, and its empty answer hides the line.
  if (m_options.buildCounter)
    return m_options.buildCounter(length, m_options.maxLength, hasFocusInside());
  if (m_options.maxLength) return QString("%1/%2").arg(length).arg(*m_options.maxLength);
  return {};
}

// With a line spacing of 20, three lines in the multi-line editor give 20 × 3 + 8 = 68, and the
// box around it 68 + 2 × 16 = 100.
int AppTextFormField::editorHeight() const {
  const QFontMetrics metrics(editor()->font());
  return metrics.lineSpacing() * lineCount() + (m_multi ? 8 : 0);
}

QRect AppTextFormField::boxRect() const {
  return QRect(0, labelSpace(), width(), editorHeight() + 2 * kPadding);
}

int AppTextFormField::labelSpace() const {
  // Room above the border for the upper half of a floating label.
  return m_options.labelText ? QFontMetrics(font()).height() / 2 : 0;
}

// Adds up what is painted from top to bottom: label space, box, then either the error or the
// counter, never both. The error is measured at the present width, so the answer depends on
// width().
QSize AppTextFormField::sizeHint() const {
  int height = labelSpace() + editorHeight() + 2 * kPadding;
  const QFontMetrics small(font());
  if (m_error) {
    const int lines = m_options.errorMaxLines.value_or(1);
    const QRect bounds = small.boundingRect(QRect(0, 0, std::max(1, width() - 2 * kPadding), 10000),
                                            Qt::TextWordWrap, *m_error);
    height += kHelperGap + std::min(bounds.height(), small.lineSpacing() * lines);
  } else if (!counterText().isEmpty()) {
    height += kHelperGap + small.lineSpacing();
  }
  return {160, height};
}

void AppTextFormField::resizeEvent(QResizeEvent*) { layoutChildren(); }

void AppTextFormField::layoutChildren() {
  const QRect box = boxRect();
  int suffixWidth = 0;
  if (QWidget* suffix = m_options.suffixIcon) {
    const QSize size = suffix->sizeHint();
    suffixWidth = size.width() + 8;
    // In a 300 wide box with a 40 wide suffix, x = 299 - 8 - 40 + 1 = 252, which leaves 8 pixels
    // to the edge. The editor then gets 300 - 16 - 64 = 220 and ends 16 pixels before the suffix.
    const int x = isRightToLeft() ? 8 : box.right() - 8 - size.width() + 1;
    suffix->setGeometry(x, box.center().y() - size.height() / 2, size.width(), size.height());
  }
  const int left = kPadding + (isRightToLeft() ? suffixWidth : 0);
  const int right = kPadding + (isRightToLeft() ? 0 : suffixWidth);
  editor()->setGeometry(left, box.top() + kPadding, box.width() - left - right, editorHeight());
}

void AppTextFormField::paintEvent(QPaintEvent*) {
  const AppThemeData& theme = AppThemeData::of(this);
  const InputDecorationThemeData& input = theme.inputDecorationTheme;
  QPainter painter(this);
  // A painter takes the application's direction, not the widget's.
  painter.setLayoutDirection(layoutDirection());
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards keeps a one-pixel line on pixel centres, where antialiasing leaves it
  // sharp.
  const QRectF box = QRectF(boxRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const QColor border = m_error            ? theme.colorScheme.error
                        : hasFocusInside() ? input.focusedBorderColor
                                           : input.enabledBorderColor;
  QPainterPath outline;
  outline.addRoundedRect(box, input.borderRadius, input.borderRadius);
  const double scale = AppScope::of(this)->textScaleFactor();
  if (labelFloats()) {
    // The label sits on the border, with a gap cut into the line around it.
    AppTextStyle style = input.floatingLabelStyle;
    if (m_error) style.color = theme.colorScheme.error;
    if (!style.size) style.size = 12;
    const QFont font = style.font(QApplication::font(), scale);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(*m_options.labelText);
    const double x = isRightToLeft() ? box.right() - kPadding - width : box.left() + kPadding;
    const QRectF labelBox(x, box.top() - metrics.height() / 2, width, metrics.height());
    const QRect gap = labelBox.adjusted(-input.gapPadding, 0, input.gapPadding, 0).toAlignedRect();
    // The gap is taken out of the clip, not of the path, so the rounded outline stays one shape.
    // Clipping ends before the label is drawn, since the label sits in that gap.
    painter.setClipRegion(QRegion(rect()).subtracted(gap));
    painter.setPen(QPen(border, input.borderWidth));
    painter.drawPath(outline);
    painter.setClipping(false);
    painter.setFont(font);
    painter.setPen(style.color.value_or(border));
    painter.drawText(labelBox, Qt::AlignCenter, *m_options.labelText);
  } else {
    painter.setPen(QPen(border, input.borderWidth));
    painter.drawPath(outline);
  }
  if (m_options.labelText && !labelFloats()) {
    AppTextStyle style = input.labelStyle;
    const QFont font = theme.textTheme.bodyMedium.merge(style).font(QApplication::font(), scale);
    painter.setFont(font);
    painter.setPen(style.color.value_or(theme.hintColor));
    painter.drawText(editor()->geometry(), Qt::AlignVCenter | Qt::AlignLeading,
                     *m_options.labelText);
  }
  // bottom() is the last row inside the box, so the 1 steps below it.
  const QRect helper(kPadding, boxRect().bottom() + 1 + kHelperGap, width() - 2 * kPadding,
                     height() - boxRect().bottom() - 1 - kHelperGap);
  painter.setFont(font());
  if (m_error) {
    painter.setPen(theme.colorScheme.error);
    painter.drawText(helper, Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, *m_error);
  } else if (const QString counter = counterText(); !counter.isEmpty()) {
    painter.setPen(theme.hintColor);
    painter.drawText(helper, Qt::AlignTrailing | Qt::AlignTop, counter);
  }
}

bool AppTextFormField::event(QEvent* event) {
  // The suffix asks for another size (a button's new label): it gets it at once.
  if (event->type() == QEvent::LayoutRequest) layoutChildren();
  return QWidget::event(event);
}

bool AppTextFormField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor() &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // Focus decides whether the label floats and so whether the hint shows.
    applyStyle();
    update();
  }
  // The filter only watches: the editor must still receive its focus events.
  return false;
}

void AppTextFormField::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) applyStyle();
  if (event->type() == QEvent::LayoutDirectionChange) {
    applyDirection();
    layoutChildren();
  }
  QWidget::changeEvent(event);
}

#include "moc_app_text_form_field.cpp"
