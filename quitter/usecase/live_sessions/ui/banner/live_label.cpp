/*
 * Draws the live badge: a red rounded box holding a white dot and a translated text. One endless
 * animation supplies a value that rises from 0 to 1 and falls back; its ticks repaint the dot,
 * which asks the label for the eased opacity while painting.
 */
#include "quitter/usecase/live_sessions/ui/banner/live_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

#include "common/generated/app_localizations.h"

namespace {
const QColor kLiveLabelRed(0xFF, 0x00, 0x00);
}  // namespace

// The pulsing dot: white at the label's opacity.
class LiveLabel::Dot : public QWidget {
 public:
  // The label is the dot's parent as well, through the layout, so this pointer stays valid while
  // the dot is painted.
  explicit Dot(LiveLabel* label) : m_label(label) { setFixedSize(8, 8); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_label->dotOpacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(rect());
  }

 private:
  LiveLabel* m_label;
};

LiveLabel::LiveLabel(QWidget* parent)
    : LocalizedWidget(parent), m_text(new QLabel), m_pulse(new QVariantAnimation(this)) {
  setObjectName("live_label");
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 2, 8, 2);
  row->setSpacing(6);
  auto* dot = new Dot(this);
  row->addWidget(dot, 0, Qt::AlignVCenter);
  QLabel* text = m_text;
  text->setObjectName("live_label_text");
  text->setAlignment(Qt::AlignCenter);
  // One pixel on top sets the text slightly lower beside the dot.
  text->setContentsMargins(0, 1, 0, 0);
  QPalette palette = text->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  text->setPalette(palette);
  // The label was made without a parent; adding it to the layout gives it one, and with it an
  // owner.
  row->addWidget(text);
  // Forward and back in one loop of twice the run, so the two halves never drift apart.
  m_easing.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
  // Covers both halves, so a fade in or out takes 600 ms.
  m_pulse->setDuration(1200);
  m_pulse->setKeyValueAt(0, 0.0);
  m_pulse->setKeyValueAt(0.5, 1.0);
  m_pulse->setKeyValueAt(1, 0.0);
  m_pulse->setLoopCount(-1);
  // Must stay linear, because dotOpacity applies the curve to the value: at 300 ms the value is
  // 0.5 and the opacity 0.5. Easing here too would bend it twice.
  m_pulse->setEasingCurve(QEasingCurve::Linear);
  connect(m_pulse, &QVariantAnimation::valueChanged, dot, [dot] { dot->update(); });
  m_pulse->start();
}

double LiveLabel::dotOpacity() const {
  return m_easing.valueForProgress(m_pulse->currentValue().toDouble());
}

void LiveLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLiveLabelRed);
  painter.drawRoundedRect(rect(), 8, 8);
}

void LiveLabel::retranslate(const AppLocalizations& texts) {
  // Upper case is applied after translation, as the minute-before reminder uses the same text in
  // its normal case.
  m_text->setText(texts.live_session_live_now_label().toUpper());
}

#include "moc_live_label.cpp"
