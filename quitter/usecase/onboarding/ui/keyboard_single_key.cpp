#include "quitter/usecase/onboarding/ui/keyboard_single_key.h"

#include <QPainter>
#include <QPainterPath>

#include "common/fonts/material_icons.h"
#include "common/theme/app_theme_data.h"

namespace {
constexpr int kKeyHeight = 48;
constexpr double kKeyCornerRadius = 12;
}  // namespace

KeyboardSingleKey::KeyboardSingleKey(Kind kind, QString label, std::function<void()> action,
                                     QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_action(std::move(action)) {
  setText(std::move(label));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (!m_action) setEnabled(false);
  connect(this, &QAbstractButton::clicked, this, &KeyboardSingleKey::toast);
}

void KeyboardSingleKey::toast() {
  if (m_action) m_action();
}

QSize KeyboardSingleKey::sizeHint() const { return QSize(64, kKeyHeight); }

void KeyboardSingleKey::paintEvent(QPaintEvent*) {
  if (!m_action) return;
  const AppThemeData& theme = AppThemeData::of(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (isDown()) {
    QPainterPath path;
    path.addRoundedRect(box, kKeyCornerRadius, kKeyCornerRadius);
    painter.fillPath(path, theme.splashColor);
  }
  painter.setPen(QPen(theme.isDark() ? QColor(0x5f, 0x63, 0x68) : QColor(0xda, 0xdc, 0xe0), 1));
  painter.drawRoundedRect(box, kKeyCornerRadius, kKeyCornerRadius);

  const QColor ink = theme.colorScheme.onSurface;
  painter.setPen(ink);
  if (m_kind == Kind::backspace) {
    QFont icon(MaterialIcons::family());
    icon.setPixelSize(24);
    painter.setFont(icon);
    painter.drawText(rect(), Qt::AlignCenter, MaterialIcons::glyph(QStringLiteral("backspace")));
    return;
  }
  QFont font = this->font();
  font.setPixelSize(18);
  font.setWeight(m_kind == Kind::digit ? QFont::Medium : QFont::Normal);
  painter.setFont(font);
  if (m_kind == Kind::decimal && text() == QLatin1String(".")) {
    // A lone full stop is too small to find: a dot of the text's weight stands for it.
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(rect()).center(), 2.5, 2.5);
    return;
  }
  painter.drawText(rect(), Qt::AlignCenter, text());
}

#include "moc_keyboard_single_key.cpp"
