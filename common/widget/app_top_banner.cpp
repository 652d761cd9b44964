#include "common/widget/app_top_banner.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/material_icon.h"

namespace {

constexpr char32_t kBannerCloseIcon = 0xE16A;

class RoundCloseButton : public QAbstractButton {
 public:
  RoundCloseButton() {
    setObjectName("app_top_banner_close");
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
  }
  QSize sizeHint() const override { return {26, 26}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgba(0x33FFFFFF));
      painter.drawEllipse(rect());
    }
    MaterialIcon::paint(painter, rect(), kBannerCloseIcon, 18, Qt::white, false);
  }
};

ThemedTextLabel* whiteText(const QString& text, bool isAction) {
  auto* label = new ThemedTextLabel(text, [isAction](const QWidget* w) {
    const AppTextTheme& theme = AppThemeData::of(w).textTheme;
    AppTextStyle style = isAction ? theme.labelLarge : theme.bodyMedium;
    if (isAction) style.weight = 600;
    style.color = QColor(Qt::white);
    return style;
  });
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

AppTopBanner::AppTopBanner(QColor backgroundColor, char32_t icon, const QString& message,
                           const QString& actionLabel, std::function<void()> onTap,
                           std::function<void()> onClose, QMargins padding, QWidget* parent)
    : QWidget(parent),
      m_backgroundColor(std::move(backgroundColor)),
      m_onTap(std::move(onTap)),
      m_padding(padding) {
  setObjectName("app_top_banner");
  setCursor(Qt::PointingHandCursor);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(m_padding + QMargins(16, 12, 16, 12));
  row->setSpacing(0);
  row->addWidget(new MaterialIcon(icon, 20, QColor(Qt::white)));
  row->addSpacing(16);
  auto* text = whiteText(message, false);
  text->setObjectName("app_top_banner_message");
  row->addWidget(text, 1);
  row->addSpacing(16);
  auto* action = whiteText(actionLabel, true);
  action->setObjectName("app_top_banner_action");
  action->setWordWrap(false);
  row->addWidget(action);
  if (onClose) {
    row->addSpacing(16);
    auto* close = new RoundCloseButton;
    connect(close, &QAbstractButton::clicked, this, [onClose = std::move(onClose)] { onClose(); });
    row->addWidget(close);
  }
}

QRect AppTopBanner::surface() const { return rect() - m_padding; }

void AppTopBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(surface()), 8, 8);
  painter.fillPath(shape, m_backgroundColor);
  if (m_pressed || m_hovered) painter.fillPath(shape, QColor::fromRgba(0x33FFFFFF));
}

void AppTopBanner::mousePressEvent(QMouseEvent* event) {
  m_pressed = surface().contains(event->position().toPoint());
  update();
}

void AppTopBanner::mouseReleaseEvent(QMouseEvent* event) {
  const bool tapped = m_pressed && surface().contains(event->position().toPoint());
  m_pressed = false;
  update();
  if (tapped && m_onTap) {
    auto onTap = m_onTap;
    onTap();
  }
}

void AppTopBanner::enterEvent(QEnterEvent*) {
  m_hovered = true;
  update();
}

void AppTopBanner::leaveEvent(QEvent*) {
  m_hovered = false;
  update();
}

#include "moc_app_top_banner.cpp"
