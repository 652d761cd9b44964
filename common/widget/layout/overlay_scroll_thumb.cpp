#include "common/widget/layout/overlay_scroll_thumb.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include "common/theme/dark_mode_checker.h"

namespace {
constexpr int kThumbFadeMs = 200;
}  // namespace

OverlayScrollThumb::OverlayScrollThumb(QAbstractScrollArea* area, Qt::Orientation orientation,
                                       bool alwaysShown)
    : QWidget(area),
      m_area(area),
      m_orientation(orientation),
      m_alwaysShown(alwaysShown),
      m_opacity(alwaysShown ? 1 : 0),
      m_hide(new QTimer(this)),
      m_fade(new QVariantAnimation(this)) {
  setObjectName(orientation == Qt::Vertical ? "vertical_scroll_thumb" : "horizontal_scroll_thumb");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  m_hide->setSingleShot(true);
  m_hide->setInterval(kShownMs);
  connect(m_hide, &QTimer::timeout, this, [this] { fadeTo(0); });
  m_fade->setDuration(kThumbFadeMs);
  connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_opacity = value.toDouble();
    update();
  });
  QScrollBar* scrollBar = bar();
  connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
    place();
    flash();
  });
  connect(scrollBar, &QScrollBar::rangeChanged, this, [this] { place(); });
  area->installEventFilter(this);
  place();
}

QScrollBar* OverlayScrollThumb::bar() const {
  return m_orientation == Qt::Vertical ? m_area->verticalScrollBar()
                                       : m_area->horizontalScrollBar();
}

bool OverlayScrollThumb::hasRange() const { return bar()->maximum() > bar()->minimum(); }

bool OverlayScrollThumb::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_area && (event->type() == QEvent::Resize ||
                            event->type() == QEvent::LayoutDirectionChange)) {
    place();
  }
  return QWidget::eventFilter(watched, event);
}

// Over the viewport's end edge (vertical) or bottom edge (horizontal), above the content.
void OverlayScrollThumb::place() {
  const QRect viewport = m_area->viewport()->geometry();
  if (m_orientation == Qt::Vertical) {
    const int x = m_area->isRightToLeft() ? viewport.left()
                                          : viewport.right() + 1 - kThickness - 2 * kMargin;
    setGeometry(x, viewport.top(), kThickness + 2 * kMargin, viewport.height());
  } else {
    setGeometry(viewport.left(), viewport.bottom() + 1 - kThickness - 2 * kMargin,
                viewport.width(), kThickness + 2 * kMargin);
  }
  setVisible(hasRange());
  raise();
  update();
}

void OverlayScrollThumb::flash() {
  if (m_alwaysShown || !hasRange()) return;
  m_fade->stop();
  m_opacity = 1;
  update();
  m_hide->start();
}

void OverlayScrollThumb::fadeTo(double opacity) {
  m_fade->stop();
  m_fade->setStartValue(m_opacity);
  m_fade->setEndValue(opacity);
  m_fade->start();
}

QRect OverlayScrollThumb::thumbRect() const {
  const QScrollBar* scrollBar = bar();
  const int range = scrollBar->maximum() - scrollBar->minimum();
  if (range <= 0) return {};
  const int page = scrollBar->pageStep();
  const int track = (m_orientation == Qt::Vertical ? height() : width()) - 2 * kMargin;
  const int length =
      std::clamp(int(qint64(track) * page / std::max(1, range + page)), std::min(kMinLength, track),
                 track);
  int along = kMargin + int(qint64(track - length) * (scrollBar->value() - scrollBar->minimum()) /
                                  range);
  // A right-to-left area starts at its right end.
  if (m_orientation == Qt::Horizontal && m_area->isRightToLeft()) {
    along = 2 * kMargin + track - length - along;
  }
  const QRect local = m_orientation == Qt::Vertical
                          ? QRect(kMargin, along, kThickness, length)
                          : QRect(along, kMargin, length, kThickness);
  return local.translated(pos());
}

void OverlayScrollThumb::paintEvent(QPaintEvent*) {
  if (m_opacity <= 0) return;
  const QRect thumb = thumbRect().translated(-pos());
  if (thumb.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QColor color = isDarkMode(this) ? QColor::fromRgba(0x80FFFFFF) : QColor::fromRgba(0x59000000);
  color.setAlphaF(color.alphaF() * m_opacity);
  painter.setBrush(color);
  painter.drawRoundedRect(QRectF(thumb), kThickness / 2.0, kThickness / 2.0);
}

#include "moc_overlay_scroll_thumb.cpp"
