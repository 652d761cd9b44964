/*
 * Builds a tappable card with a coloured picture band above a title and a description. The
 * constructor makes both labels empty, and setTexts fills them, so it can be called again to
 * change the wording without rebuilding the card.
 */
#include "quitter/usecase/cravings/resist_your_cravings_row.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/theme/widgets/card_theme.h"
#include "common/widget/app_svg.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/flip_on_rtl_transform.h"

namespace {

// The card's top band: its colour with the card's upper corners rounded.
class CravingsCardBand : public QWidget {
 public:
  CravingsCardBand(QColor color, QWidget* child) : m_color(color) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(child);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = cardRadius();
    QPainterPath shape;
    // The two shapes overlap, and the default odd-even rule would leave that overlap unpainted.
    // Winding fill joins them, so the rectangle squares off the lower corners and only the upper
    // ones stay round.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    shape.addRect(QRectF(0, radius, width(), height() - radius));
    painter.fillPath(shape, m_color);
  }

 private:
  QColor m_color;
};

}  // namespace

ResistYourCravingsRow::ResistYourCravingsRow(QColor color, const QString& illustration,
                                             std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  AppSvg::Options picture;
  picture.height = 171;
  // The picture is left out of the accessibility information; the title and description carry the
  // meaning.
  picture.excludeFromSemantics = true;
  auto* svg = AppSvg::asset(illustration, picture);
  svg->setFixedHeight(171);
  // Only the picture is wrapped for mirroring, not the texts. With its margins of 8 above and
  // below, the band needs 171 + 16 = 187 pixels.
  column->addWidget(new CravingsCardBand(color, new FlipOnRtlTransform(svg)));
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(16, 16, 16, 16);
  texts->setSpacing(8);
  m_title = new ThemedTextLabel(QString(), [](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.titleMedium;
    style.size = 18;
    style.weight = 600;
    return style;
  });
  m_title->setObjectName("cravings_row_title");
  m_title->setWordWrap(true);
  m_body = new ThemedTextLabel(QString(), bodyMediumSecondaryTextStyle);
  m_body->setObjectName("cravings_row_body");
  m_body->setWordWrap(true);
  texts->addWidget(m_title);
  texts->addWidget(m_body);
  column->addLayout(texts);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppCard(content, std::move(onPressed)));
}

void ResistYourCravingsRow::setTexts(const QString& title, const QString& body) {
  m_title->setText(title);
  // At most three lines.
  const QFontMetrics metrics(m_body->font());
  // A line spacing of 20 gives a limit of 60 pixels. It is taken from the label's current font, so
  // after a font change setTexts must run again.
  m_body->setMaximumHeight(metrics.lineSpacing() * 3);
  m_body->setText(body);
}

#include "moc_resist_your_cravings_row.cpp"
