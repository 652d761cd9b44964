#include "common/widget/button/app_button.h"

#include "common/fonts/fonts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "common/scope/app_scope.h"
#include "common/scope/layout_queries.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/circular_progress_indicator.h"

namespace {
constexpr int kMinWidth = 64;
constexpr int kMinHeight = 40;
constexpr int kAfterLabelLead = 24;  // balances the indicator so the label stays centred
constexpr int kAfterLabelGap = 8;
constexpr int kAfterLabelIndicator = 16;
// The least room kept on each side of a label that does not fit with the full padding.
constexpr int kTightLabelEdge = 8;

QMargins defaultPadding(AppButton::Kind kind) {
  return kind == AppButton::Kind::text ? QMargins(12, 8, 12, 8) : QMargins(24, 0, 24, 0);
}
}  // namespace

AppButton::AppButton(Kind kind, const QString& text, QWidget* parent)
    : QAbstractButton(parent),
      m_kind(kind),
      m_buttonPadding(defaultPadding(kind)),
      m_scheduler(Scheduler::current()) {
  setText(text);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  // As on a phone, a tap leaves the keyboard where it is (a page's typing goes on); Tab reaches it.
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_longPressFired || !m_onPressed) return;
    // The action may close the screen that holds this button.
    auto onPressed = m_onPressed;
    onPressed();
  });
  updateEnabled();
}

AppButton::~AppButton() { cancelLongPress(); }

const AppButtonStyle& AppButton::style() const {
  const AppThemeData& theme = AppThemeData::of(this);
  switch (m_kind) {
    case Kind::elevated:
      return theme.elevatedButton;
    case Kind::outlined:
      return theme.outlinedButton;
    case Kind::text:
      break;
  }
  return theme.textButton;
}

void AppButton::setOnPressed(std::function<void()> onPressed) {
  m_onPressed = std::move(onPressed);
  updateEnabled();
}

void AppButton::setOnLongPress(std::function<void()> onLongPress) {
  m_onLongPress = std::move(onLongPress);
  updateEnabled();
}

void AppButton::setLabelPadding(const QMargins& padding) {
  m_labelPadding = padding;
  updateGeometry();
}

void AppButton::setButtonPadding(const QMargins& padding) {
  m_buttonPadding = padding;
  updateGeometry();
}

void AppButton::setCornerRadius(double radius) {
  m_cornerRadius = radius;
  update();
}

void AppButton::setTextStyle(const AppTextStyle& style) {
  m_textStyle = style;
  updateGeometry();
  update();
}

void AppButton::setFillsWidth(bool fills) {
  m_fillsWidth = fills;
  setSizePolicy(fills ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AppButton::setLoading(bool loading, LoadingLook look) {
  m_loading = loading;
  m_loadingLook = look;
  if (loading && !m_indicator) {
    const bool over = look == LoadingLook::overLabel;
    m_indicator = new CircularProgressIndicator(
        over ? 2.5 : 2.0, over ? std::optional<QColor>(Qt::white) : std::nullopt, this);
    m_indicator->setObjectName("button_progress_indicator");
  }
  if (m_indicator) m_indicator->setVisible(loading);
  placeIndicator();
  updateEnabled();
  updateGeometry();
  update();
}

void AppButton::updateEnabled() {
  const bool hasAction = m_onPressed || m_onLongPress;
  setEnabled(hasAction && !m_loading);
}

AppTextStyle AppButton::labelStyle() const {
  AppTextStyle base = AppThemeData::of(this).textTheme.labelLarge;
  return base.merge(style().textStyle).merge(m_textStyle);
}

QFont AppButton::labelFont() const {
  return labelStyle().font(QApplication::font(), AppScope::of(this)->textScaleFactor());
}

int AppButton::labelLineWidth() const {
  // Whole pixels from above: a rounded-down width would cut the label's last letter off.
  return static_cast<int>(std::ceil(QFontMetricsF(labelFont()).horizontalAdvance(text())));
}

QMargins AppButton::labelMarginsAt(int width) const {
  QMargins around = m_buttonPadding + m_labelPadding;
  const int spare = width - labelLineWidth();
  if (spare >= around.left() + around.right()) return around;
  const int side = std::max(kTightLabelEdge, spare / 2);
  around.setLeft(std::min(around.left(), side));
  around.setRight(std::min(around.right(), side));
  return around;
}

bool AppButton::labelWrapsAt(int width) const {
  const QMargins around = labelMarginsAt(width);
  const int room = width - around.left() - around.right();
  if (labelLineWidth() <= room) return false;
  const QFontMetricsF metrics(labelFont());
  const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return words.size() > 1 && std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
           return metrics.horizontalAdvance(word) <= room;
         });
}

int AppButton::labelHeightAt(int width) const {
  const QFontMetrics metrics(labelFont());
  if (!labelWrapsAt(width)) return metrics.height();
  const QMargins around = labelMarginsAt(width);
  const QRect room(0, 0, width - around.left() - around.right(), QWIDGETSIZE_MAX);
  return metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text()).height();
}

QSize AppButton::sizeHint() const {
  int labelWidth = labelLineWidth();
  // A label broken over lines (at the width the button has) makes the button taller.
  int labelHeight = labelHeightAt(width());
  if (m_loading && m_loadingLook == LoadingLook::afterLabel) {
    labelWidth += kAfterLabelLead + kAfterLabelGap + kAfterLabelIndicator;
    labelHeight = std::max(labelHeight, kAfterLabelIndicator);
  }
  const QMargins around = m_buttonPadding + m_labelPadding;
  const int w = std::max(kMinWidth, labelWidth + around.left() + around.right());
  const int h = std::max(kMinHeight, labelHeight + around.top() + around.bottom());
  return {w, h};
}

QSize AppButton::minimumSizeHint() const {
  return m_fillsWidth ? QSize(kMinWidth, sizeHint().height()) : sizeHint();
}

QColor AppButton::backgroundColor() const {
  const auto& background = style().backgroundColor;
  return background ? background->resolve(!isEnabled()) : QColor(Qt::transparent);
}

QColor AppButton::foregroundColor() const { return style().foregroundColor.resolve(!isEnabled()); }

void AppButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A painter takes the application's direction, not the widget's.
  painter.setLayoutDirection(layoutDirection());
  painter.setRenderHint(QPainter::Antialiasing);
  const AppButtonStyle& s = style();
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = std::min(m_cornerRadius.value_or(s.cornerRadius), box.height() / 2);
  QPainterPath shape;
  shape.addRoundedRect(box, radius, radius);
  painter.fillPath(shape, backgroundColor());
  if ((isDown() || underMouse()) && isEnabled()) {
    QColor overlay = s.overlayColor.value_or(foregroundColor());
    if (!s.overlayColor) overlay.setAlphaF(isDown() ? 0.1 : 0.08);
    painter.fillPath(shape, overlay);
  }
  if (s.side) {
    painter.setPen(QPen(s.side->color, s.side->width));
    painter.drawPath(shape);
  }
  if (m_loading && m_loadingLook == LoadingLook::overLabel) return;  // kept for its size only
  painter.setFont(labelFont());
  painter.setPen(foregroundColor());
  // An untranslated label keeps its own reading order inside a right-to-left layout.
  const QString label = shownLabel();
  const int order = readingDirection(label, layoutDirection()) == Qt::RightToLeft
                        ? Qt::TextForceRightToLeft
                        : Qt::TextForceLeftToRight;
  const int wrap = labelWrapsAt(width()) ? Qt::TextWordWrap : 0;
  painter.drawText(labelRect(), Qt::AlignCenter | order | wrap, label);
}

QRect AppButton::labelRect() const {
  const QRect content = rect() - labelMarginsAt(width());
  if (!m_loading || m_loadingLook != LoadingLook::afterLabel) return content;
  const int lead = kAfterLabelLead;
  const int trail = kAfterLabelGap + kAfterLabelIndicator;
  return isRightToLeft() ? content.adjusted(trail, 0, -lead, 0)
                         : content.adjusted(lead, 0, -trail, 0);
}

QString AppButton::shownLabel() const {
  if (labelWrapsAt(width())) return text();
  return QFontMetricsF(labelFont()).elidedText(text(), Qt::ElideRight, labelRect().width());
}

void AppButton::placeIndicator() {
  if (!m_indicator) return;
  if (m_loadingLook == LoadingLook::overLabel) {
    m_indicator->setGeometry((width() - 18) / 2, (height() - 18) / 2, 18, 18);
  } else {
    const QRect content = rect() - m_buttonPadding - m_labelPadding;
    const int x = isRightToLeft() ? content.left() : content.right() - kAfterLabelIndicator + 1;
    m_indicator->setGeometry(x, content.center().y() - kAfterLabelIndicator / 2,
                             kAfterLabelIndicator, kAfterLabelIndicator);
  }
}

void AppButton::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  placeIndicator();
  // The label may break over another number of lines at the new width.
  if (labelHeightAt(event->size().width()) != labelHeightAt(event->oldSize().width())) {
    updateGeometry();
  }
}

void AppButton::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) placeIndicator();
  // Another theme (a new parent's, or a switch) brings another label font.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    updateGeometry();
  }
}

void AppButton::mousePressEvent(QMouseEvent* event) {
  m_longPressFired = false;
  QAbstractButton::mousePressEvent(event);
  if (!m_onLongPress || event->button() != Qt::LeftButton) return;
  cancelLongPress();
  m_longPressTimer = m_scheduler->schedule(kLongPressDelay, [this] {
    m_longPressTimer.reset();
    if (!isDown()) return;
    m_longPressFired = true;
    auto onLongPress = m_onLongPress;
    onLongPress();
  });
}

void AppButton::mouseReleaseEvent(QMouseEvent* event) {
  cancelLongPress();
  QAbstractButton::mouseReleaseEvent(event);
}

void AppButton::cancelLongPress() {
  if (m_longPressTimer) m_scheduler->cancel(*m_longPressTimer);
  m_longPressTimer.reset();
}

void AppButton::applyPillLook(bool isLarge, std::function<void()> onPressed) {
  setButtonPadding(QMargins(18, 12, 18, 12));
  setCornerRadius(1000);
  AppTextStyle style;
  style.family = Fonts::poppins();
  style.weight = 600;
  style.size = isLarge ? 22 : 18;
  setTextStyle(style);
  setFillsWidth(true);
  setOnPressed(std::move(onPressed));
}

#include "moc_app_button.cpp"
