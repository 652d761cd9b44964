/*
 * Makes a whole row behave as one button: the base class handles clicks, the layout holds icon,
 * title and trailing widget, and painting adds just a translucent wash for hover and press. Hover
 * is tracked by hand in `m_hovered`, which the enter and leave handlers set and `paintEvent`
 * reads.
 */
#include "quitter/usecase/debug/debug_list_tile.h"

#include <QHBoxLayout>
#include <QPainter>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/material_icon.h"

namespace {
constexpr int kDebugTileHeight = 56;
}  // namespace

DebugListTile::DebugListTile(char32_t icon, const QString& title, std::function<void()> onTap,
                             QWidget* parent)
    : QAbstractButton(parent), m_row(new QHBoxLayout(this)) {
  // `paintEvent` doesn't draw this text, the label below does; it gives the button a name for
  // `text()` and accessibility tools.
  setText(title);
  setCursor(Qt::PointingHandCursor);
  setMinimumHeight(kDebugTileHeight);
  m_row->setContentsMargins(16, 0, 16, 0);
  m_row->setSpacing(16);
  if (icon) {
    m_row->addWidget(new MaterialIcon(icon, 24));
  } else {
    m_row->addSpacing(24);
  }
  auto* label = new ThemedTextLabel(
      title, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyLarge; });
  // Text of the page, not of a button.
  label->setForegroundRole(QPalette::WindowText);
  label->setWordWrap(true);
  m_row->addWidget(label, 1);
  connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
    if (onTap) onTap();
  });
}

// The title's stretch of 1 pushes the widget to the row's end. A second call adds another widget
// and replaces nothing.
void DebugListTile::setTrailing(QWidget* trailing) { m_row->addWidget(trailing); }

// A row needing 40 is given 56, while a wrapped title needing 72 gets its 72.
QSize DebugListTile::sizeHint() const {
  return {QAbstractButton::sizeHint().width(),
          std::max(kDebugTileHeight, m_row->sizeHint().height())};
}

void DebugListTile::paintEvent(QPaintEvent*) {
  if (!m_hovered && !isDown()) return;
  QColor wash = AppThemeData::of(this).colorScheme.onSurface;
  // A press wins over a hover: 12% of the colour against 8%.
  wash.setAlphaF(isDown() ? 0.12 : 0.08);
  QPainter(this).fillRect(rect(), wash);
}

void DebugListTile::enterEvent(QEnterEvent* event) {
  m_hovered = true;
  update();
  QAbstractButton::enterEvent(event);
}

void DebugListTile::leaveEvent(QEvent* event) {
  m_hovered = false;
  update();
  QAbstractButton::leaveEvent(event);
}

#include "moc_debug_list_tile.cpp"
