#include "quitter/usecase/home/home_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/one_line_text_label.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/layout/app_card.h"
#include "quitter/usecase/home/home_section_style.h"

namespace {

AppTextStyle homeCardLineStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyMedium;
  style.color = secondaryTextAdaptive(widget);
  return style;
}

AppTextStyle homeCardFirstLineStyle(const QWidget* widget) {
  AppTextStyle style = homeCardLineStyle(widget);
  style.weight = 500;
  style.color = primaryTextAdaptive(widget);
  return style;
}

}  // namespace

HomeCard::HomeCard(const QString& picture, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent) {
  auto* content = new QWidget;
  m_card = new QVBoxLayout(content);
  m_card->setContentsMargins(16, 16, 16, 16);
  m_card->setSpacing(12);
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  if (!picture.isEmpty()) {
    AppSvgOptions options;
    options.width = 80;
    options.height = 80;
    m_picture = AppSvg::asset(picture, options);
    m_picture->setFixedSize(80, 80);
    row->addWidget(m_picture, 0, Qt::AlignVCenter);
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  m_titleRow = new QWidget;
  auto* titleLine = new QHBoxLayout(m_titleRow);
  titleLine->setContentsMargins(0, 0, 0, 0);
  m_title = new ThemedTextLabel(QString(), [](const QWidget* w) { return homeSectionStyle(w); });
  m_title->setObjectName("home_card_title");
  m_title->setWordWrap(true);
  titleLine->addWidget(m_title, 1);
  texts->addWidget(m_titleRow);
  m_first = new ThemedTextLabel(QString(), [this](const QWidget* w) {
    return m_emphasiseFirst ? homeCardFirstLineStyle(w) : homeCardLineStyle(w);
  });
  m_first->setObjectName("home_card_first_line");
  m_first->setWordWrap(true);
  // The first line with room for a mark at its end.
  m_firstRow = new QWidget;
  auto* firstLine = new QHBoxLayout(m_firstRow);
  firstLine->setContentsMargins(0, 0, 0, 0);
  firstLine->addWidget(m_first, 1);
  m_second = new OneLineTextLabel(QString(), homeCardLineStyle);
  m_second->setObjectName("home_card_second_line");
  texts->addWidget(m_firstRow);
  texts->addWidget(m_second);
  row->addLayout(texts, 1);
  m_card->addLayout(row);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppCard(content, std::move(onTap)));
  setLines({});
}

void HomeCard::setTitle(const QString& title) { m_title->setText(title); }

void HomeCard::setLines(const QString& first, const QString& second, bool emphasiseFirst) {
  if (emphasiseFirst != m_emphasiseFirst) {
    m_emphasiseFirst = emphasiseFirst;
    (emphasiseFirst ? homeCardFirstLineStyle(m_first) : homeCardLineStyle(m_first)).applyTo(*m_first);
  }
  m_first->setText(first);
  m_firstRow->setVisible(!first.isEmpty());
  m_second->setFullText(second);
  m_second->setVisible(!second.isEmpty());
}

void HomeCard::setTrailing(QWidget* widget) {
  static_cast<QHBoxLayout*>(m_titleRow->layout())->addWidget(widget, 0, Qt::AlignVCenter);
}

void HomeCard::addBelow(QWidget* widget) { m_card->addWidget(widget); }

void HomeCard::setMark(QWidget* mark) {
  static_cast<QHBoxLayout*>(m_firstRow->layout())->addWidget(mark, 0, Qt::AlignVCenter);
}

QString HomeCard::title() const { return m_title->text(); }
QString HomeCard::firstLine() const { return m_first->text(); }
QString HomeCard::secondLine() const { return m_second->text(); }

#include "moc_home_card.cpp"
