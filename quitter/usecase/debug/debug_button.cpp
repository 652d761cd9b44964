/*
 * A button that leaves its text to a child label, so that the text can wrap and the height can
 * follow it. The base class gets an empty text and handles presses and state, while the label
 * takes its font from the theme and its colour from the base's foregroundColor(). Size questions
 * go to heightForWidth(), and resizeEvent() then gives the label the area inside the same padding.
 */
#include "quitter/usecase/debug/debug_button.h"

#include <QEvent>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"

namespace {
// Around the label: the raised button's own padding.
const QMargins kDebugButtonPadding(16, 8, 16, 8);
constexpr int kDebugButtonMinHeight = 40;
}  // namespace

DebugButton::DebugButton(const QString& label, std::function<void()> onPressed, QWidget* parent)
    : AppButton(Kind::elevated, QString(), parent),
      m_label(new ThemedTextLabel(label, [](const QWidget* w) {
        const AppThemeData& theme = AppThemeData::of(w);
        AppTextStyle style = theme.textTheme.labelLarge.merge(theme.elevatedButton.textStyle);
        // The button's own colour for its state, not the style's.
        style.color.reset();
        return style;
      })) {
  setObjectName(label);
  setAccessibleName(label);
  setOnPressed(std::move(onPressed));
  setFillsWidth(true);
  // As tall as its label needs at the width it gets.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  // Without this flag a layout would not ask heightForWidth(), and a wrapped second line would get
  // no room.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  m_label->setParent(this);
  m_label->setForegroundRole(QPalette::WindowText);
  m_label->setTextFormat(Qt::PlainText);
  m_label->setWordWrap(true);
  m_label->setAlignment(Qt::AlignCenter);
  // Presses go to the button.
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The label's font arrives with the theme: the button's height follows it.
  m_label->installEventFilter(this);
  applyLabelColour();
}

QString DebugButton::label() const { return m_label->text(); }

int DebugButton::heightForWidth(int width) const {
  // At least 1, so that a width under the 32 of side padding never asks the label about zero or
  // less.
  const int inner = std::max(1, width - kDebugButtonPadding.left() - kDebugButtonPadding.right());
  // With 16 of vertical padding, a label 20 high comes to 36 and is raised to 40; one 40 high
  // gives 56.
  return std::max(
      kDebugButtonMinHeight,
      m_label->heightForWidth(inner) + kDebugButtonPadding.top() + kDebugButtonPadding.bottom());
}

// Before the first layout the width may be 0, so 358 stands in for it.
QSize DebugButton::sizeHint() const { return {200, heightForWidth(width() > 0 ? width() : 358)}; }

QSize DebugButton::minimumSizeHint() const { return {64, kDebugButtonMinHeight}; }

void DebugButton::resizeEvent(QResizeEvent* event) {
  AppButton::resizeEvent(event);
  m_label->setGeometry(rect() - kDebugButtonPadding);
}

void DebugButton::changeEvent(QEvent* event) {
  AppButton::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange ||
      event->type() == QEvent::ParentChange) {
    applyLabelColour();
  }
}

bool DebugButton::eventFilter(QObject* watched, QEvent* event) {
  // Makes the layout ask for the height again, since a new font can change the number of lines.
  if (watched == m_label && event->type() == QEvent::FontChange) updateGeometry();
  return AppButton::eventFilter(watched, event);
}

void DebugButton::showEvent(QShowEvent* event) {
  AppButton::showEvent(event);
  applyLabelColour();
}

void DebugButton::applyLabelColour() {
  QPalette palette = m_label->palette();
  // Setting an equal palette again would only cause needless change events and repaints.
  if (palette.color(QPalette::WindowText) == foregroundColor()) return;
  palette.setColor(QPalette::WindowText, foregroundColor());
  m_label->setPalette(palette);
}

#include "moc_debug_button.cpp"
