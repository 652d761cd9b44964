#include "platform/in_app_notification_banner.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kBannerMargin = 8;
constexpr qreal kBannerRadius = 12;
}  // namespace

InAppNotificationBanner::InAppNotificationBanner(const QString& title, const QString& body,
                                                 QWidget* host)
    : QWidget(host), m_title(new QLabel(title, this)), m_body(new QLabel(body, this)) {
  setObjectName("inAppNotificationBanner");
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Text);
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(16);
  shadow->setOffset(0, 2);
  shadow->setColor(palette().color(QPalette::Shadow));
  setGraphicsEffect(shadow);

  for (QLabel* label : {m_title, m_body}) {
    // Texts are shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::Text);
  }
  m_title->setObjectName("inAppNotificationTitle");
  m_body->setObjectName("inAppNotificationBody");
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  m_body->setVisible(!body.isEmpty());
  alignTexts();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(2);
  layout->addWidget(m_title);
  layout->addWidget(m_body);
}

void InAppNotificationBanner::present() {
  const QWidget* host = parentWidget();
  const int width = host->width() - 2 * kBannerMargin;
  setFixedWidth(width);
  const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                   : sizeHint().height();
  setGeometry(kBannerMargin, kBannerMargin, width, height);
  show();
  raise();
}

void InAppNotificationBanner::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) alignTexts();
  QWidget::changeEvent(event);
}

void InAppNotificationBanner::alignTexts() {
  // A label takes its side from its text's first letter: an English text that is not translated
  // yet would keep to the left of a right-to-left window.
  const Qt::Alignment start = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  for (QLabel* label : {m_title, m_body}) label->setAlignment(Qt::AlignAbsolute | start | Qt::AlignTop);
}

void InAppNotificationBanner::paintEvent(QPaintEvent*) {
  // A card in the colours of the palette the host passes down (the app's theme).
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Midlight), 1));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kBannerRadius,
                          kBannerRadius);
}

void InAppNotificationBanner::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void InAppNotificationBanner::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    emit clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

#include "moc_in_app_notification_banner.cpp"
