#include "quitter/widgets/app_currency_picker_sheet.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/fonts/material_icons.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/layout/phone_scrolling.h"
#include "quitter/data/iso_currency_list.h"

namespace {

constexpr int kCurrencyRoleCode = Qt::UserRole;

QIcon currencySearchIcon(const QColor& color) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font(MaterialIcons::family());
  font.setPixelSize(22);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, MaterialIcons::glyph(QStringLiteral("search")));
  return QIcon(pixmap);
}

QWidget* currencyRow(const QuitterCurrency& currency) {
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(16, 8, 16, 8);
  column->setSpacing(2);
  auto* name = new ThemedTextLabel(currency.name(), [](const QWidget* w) {
    const AppThemeData& theme = AppThemeData::of(w);
    AppTextStyle style = theme.textTheme.titleMedium;
    if (!style.color) style.color = theme.colorScheme.onSurface;
    return style;
  });
  auto* detail = new ThemedTextLabel(currency.code() + " · " + currency.symbol(),
                                     [](const QWidget* w) { return bodyMediumSecondaryTextStyle(w); });
  column->addWidget(name);
  column->addWidget(detail);
  return row;
}

}  // namespace

AppCurrencyPickerSheet::AppCurrencyPickerSheet(
    std::function<void(const QuitterCurrency&)> onSelect, QWidget* parent)
    : QWidget(parent), m_search(new QLineEdit), m_list(new QListWidget), m_onSelect(std::move(onSelect)) {
  setObjectName("app_currency_picker");
  // Typing goes to the search as soon as the sheet opens.
  setFocusProxy(m_search);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 16, 0, 0);
  m_search->setObjectName("currency_search");
  m_search->setFrame(false);
  m_search->setClearButtonEnabled(true);
  m_search->addAction(currencySearchIcon(palette().color(QPalette::PlaceholderText)),
                      QLineEdit::LeadingPosition);
  m_search->setStyleSheet("QLineEdit { border: none; background: transparent; padding: 8px; }");
  m_list->setObjectName("currency_list");
  m_list->setFrameShape(QFrame::NoFrame);
  m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_list->setStyleSheet("QListWidget { background: transparent; }");
  PhoneScrolling::install(m_list);
  connect(m_search, &QLineEdit::textChanged, this, &AppCurrencyPickerSheet::filter);
  connect(m_list, &QListWidget::itemClicked, this, &AppCurrencyPickerSheet::choose);
  connect(m_search, &QLineEdit::returnPressed, this, [this] {
    for (int i = 0; i < m_list->count(); ++i) {
      if (!m_list->item(i)->isHidden()) return choose(m_list->item(i));
    }
  });
  m_list->installEventFilter(this);
  layout->addWidget(m_search);
  layout->addWidget(m_list, 1);
}

void AppCurrencyPickerSheet::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fill();
}

// The rows are made once the sheet sits in the window, so they take its theme from the start.
void AppCurrencyPickerSheet::fill() {
  if (m_list->count() > 0) return;
  for (const QuitterCurrency& currency : IsoCurrencyList::all()) {
    auto* item = new QListWidgetItem(m_list);
    item->setData(kCurrencyRoleCode, currency.code());
    QWidget* row = currencyRow(currency);
    item->setSizeHint(row->sizeHint());
    m_list->setItemWidget(item, row);
  }
  filter(m_search->text());
}

void AppCurrencyPickerSheet::choose(const QListWidgetItem* item) {
  if (!item) return;
  if (auto currency = IsoCurrencyList::find(item->data(kCurrencyRoleCode).toString())) {
    if (m_onSelect) m_onSelect(*currency);
  }
}

bool AppCurrencyPickerSheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_list && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      choose(m_list->currentItem());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QSize AppCurrencyPickerSheet::sizeHint() const {
  const QWidget* top = window();
  const int height = top && top != this ? top->height() * 85 / 100 : 600;
  return {360, height};
}

QStringList AppCurrencyPickerSheet::shownCodes() const {
  QStringList codes;
  for (int i = 0; i < m_list->count(); ++i) {
    if (!m_list->item(i)->isHidden()) codes << m_list->item(i)->data(kCurrencyRoleCode).toString();
  }
  return codes;
}

void AppCurrencyPickerSheet::filter(const QString& query) {
  const QString wanted = query.trimmed();
  for (int i = 0; i < m_list->count(); ++i) {
    QListWidgetItem* item = m_list->item(i);
    const auto currency = IsoCurrencyList::find(item->data(kCurrencyRoleCode).toString());
    const bool matches = wanted.isEmpty() ||
                         (currency && (currency->code().contains(wanted, Qt::CaseInsensitive) ||
                                       currency->name().contains(wanted, Qt::CaseInsensitive) ||
                                       currency->symbol().contains(wanted, Qt::CaseInsensitive)));
    item->setHidden(!matches);
  }
}

void AppCurrencyPickerSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Rounded at the top only: the bottom corners lie below the sheet.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, width(), height() + kTopCornerRadius), kTopCornerRadius,
                       kTopCornerRadius);
  painter.fillPath(shape, AppThemeData::of(this).bottomSheetTheme.backgroundColor);
}

#include "moc_app_currency_picker_sheet.cpp"
