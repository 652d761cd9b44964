#include "quitter/usecase/home/shared_progress_widget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/utils/pretty_string.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/velmora_slogan_the_app_to_quit_widget.h"
#include "quitter/usecase/stats/api/money_label_generator.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"
#include "quitter/widgets/currency_coin.h"
#include "quitter/widgets/stat_icon.h"

namespace {

constexpr int kSharedAvatarSize = 256;
const QPoint kSharedAvatarCorner(372, 211);
const QColor kSharedTextColor(0x24, 0x28, 0x5B);

QLabel* sharedProgressLabel(const QString& text, int size, int weight) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setPixelSize(size);
  font.setWeight(static_cast<QFont::Weight>(weight));
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kSharedTextColor);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

Locale sharedProgressLocale(const AppLocalizations& texts) {
  const QStringList parts = texts.localeName().split('_');
  return Locale{parts.value(0), {}, parts.size() > 1 ? parts.last() : QString()};
}

}  // namespace

SharedProgressWidget::SharedProgressWidget(Quitter quitter, QuitStats stats, QPixmap avatar,
                                           QWidget* parent)
    : QWidget(parent),
      m_quitter(std::move(quitter)),
      m_stats(std::move(stats)),
      m_avatar(std::move(avatar)) {
  setObjectName("shared_progress_widget");
  setFixedSize(kSize, kSize);
  const AppLocalizations& texts = appTexts(this);
  const QuitStatsViewModelMapper mapper(m_quitter, m_stats);
  struct Figure {
    QWidget* icon;
    QString value;
    QString label;
  };
  auto picture = [](const char* name) {
    AppSvgOptions options;
    options.width = 64;
    options.height = 64;
    auto* svg = AppSvg::asset(StatIcon::assetFor(QString::fromLatin1(name), false), options);
    svg->setFixedSize(64, 64);
    return svg;
  };
  auto* coin = new CurrencyCoin(m_quitter.currency(), 64, StatIcon::coinColor(false));
  coin->setFixedSize(64, 64);
  const Figure figures[] = {
      {picture("calendar"), mapper.formatDaysSmokeFree(), texts.main_days_without_smoking()},
      {picture("flame"), mapper.formatNotSmokedCigarettes(), texts.main_cigs_not_smoked()},
      {coin, mapper.formatSavedMoney(false),
       MoneyLabelGenerator().generateSavedMoneyLabel(sharedProgressLocale(texts), m_quitter, texts)},
      {picture("time"), mapper.formatTimeWonBackShort(texts), texts.main_time_saved()},
  };
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(80, kSharedAvatarCorner.y() + kSharedAvatarSize + 120, 80, 60);
  column->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  for (const Figure& figure : figures) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(8);
    cell->addWidget(figure.icon, 0, Qt::AlignHCenter);
    cell->addWidget(sharedProgressLabel(figure.value, 42, 700));
    cell->addWidget(sharedProgressLabel(PrettyString(figure.label).splitInHalf().toLower(), 28, 400));
    cell->addStretch(1);
    row->addLayout(cell, 1);
  }
  column->addLayout(row);
  column->addStretch(1);
  auto* slogan = new VelmoraSloganTheAppToQuitWidget;
  QFont sloganFont = slogan->label()->font();
  sloganFont.setPixelSize(24);
  slogan->label()->setFont(sloganFont);
  QPalette sloganPalette = slogan->label()->palette();
  sloganPalette.setColor(QPalette::WindowText, kSharedTextColor);
  slogan->label()->setPalette(sloganPalette);
  column->addWidget(slogan, 0, Qt::AlignHCenter);
  column->addSpacing(16);
  column->addWidget(new VelmoraLogoSharedImageWidgetOverWhite, 0, Qt::AlignHCenter);
}

void SharedProgressWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.fillRect(rect(), Qt::white);
  if (QSvgRenderer* background =
          m_pictures.get("packages/common/assets/share/progress_background.svg");
      background->isValid()) {
    background->render(&painter, QRectF(rect()));
  }
  if (!m_avatar.isNull()) {
    const QRect circle(kSharedAvatarCorner, QSize(kSharedAvatarSize, kSharedAvatarSize));
    QPainterPath clip;
    clip.addEllipse(circle);
    painter.setClipPath(clip);
    painter.drawPixmap(circle, m_avatar.scaled(circle.size(), Qt::KeepAspectRatioByExpanding,
                                               Qt::SmoothTransformation));
  }
}

#include "moc_shared_progress_widget.cpp"
