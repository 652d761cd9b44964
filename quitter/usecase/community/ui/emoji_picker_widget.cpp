/*
 * Shows a row of tabs above a stack of emoji pages, where a tab's id in the button group is also
 * its page's index: 0 for the recents, 1 onwards for the catalogue's categories. A tap in a grid
 * goes to select, which stores the emoji as the most recent and then hands it to the owner's
 * callback. The recents' page is rebuilt from the preferences each time it is shown, not when an
 * emoji is picked.
 */
#include "quitter/usecase/community/ui/emoji_picker_widget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_scroll_area.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/ui/emoji_catalogue.h"
#include "quitter/usecase/community/ui/named_icon_button.h"

namespace {

constexpr int kEmojiCell = 40;

// The emojis of one category drawn in a grid of cells; a tap picks the one under it.
class EmojiGrid : public QWidget {
 public:
  EmojiGrid(QStringList emojis, std::function<void(const QString&)> onTap)
      : m_emojis(std::move(emojis)), m_onTap(std::move(onTap)) {
    setObjectName("emoji_grid");
  }

  bool hasHeightForWidth() const override { return true; }
  // Rounds up to whole rows: 10 emojis at a width of 100 fit 2 columns, so (10 + 2 - 1) / 2 = 5
  // rows and a height of 200. At least one column is assumed, which avoids dividing by zero when
  // the width is below one cell.
  int heightForWidth(int width) const override {
    const int columns = std::max(1, width / kEmojiCell);
    return ((static_cast<int>(m_emojis.size()) + columns - 1) / columns) * kEmojiCell;
  }
  QSize sizeHint() const override { return {8 * kEmojiCell, heightForWidth(8 * kEmojiCell)}; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    QFont font = this->font();
    font.setPixelSize(26);
    painter.setFont(font);
    const int columns = std::max(1, width() / kEmojiCell);
    // What the columns leave over is split between both sides, so a width of 100 gives a gap of
    // 10. mouseReleaseEvent repeats this calculation and must stay in step with it, or taps would
    // pick a neighbour.
    const int gap = (width() - columns * kEmojiCell) / 2;
    for (int i = 0; i < m_emojis.size(); ++i) {
      const QRect cell(gap + (i % columns) * kEmojiCell, (i / columns) * kEmojiCell, kEmojiCell,
                       kEmojiCell);
      // Cells outside the area to repaint are skipped, which keeps scrolling through a long
      // category cheap.
      if (cell.intersects(event->rect())) painter.drawText(cell, Qt::AlignCenter, m_emojis[i]);
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const int columns = std::max(1, width() / kEmojiCell);
    const int gap = (width() - columns * kEmojiCell) / 2;
    const QPoint at = event->position().toPoint() - QPoint(gap, 0);
    // Checked before the division, which rounds towards zero and would count a tap just left of
    // the grid as column 0.
    if (at.x() < 0 || at.x() >= columns * kEmojiCell) return;
    // With a width of 100, a tap at (65, 50) becomes x = 55 after the gap: row 1, column 1, index
    // 1 * 2 + 1 = 3.
    const int index = (at.y() / kEmojiCell) * columns + at.x() / kEmojiCell;
    // The last row may be only partly filled, so a tap there can fall past the end and is ignored.
    if (index >= 0 && index < m_emojis.size()) m_onTap(m_emojis[index]);
  }

 private:
  QStringList m_emojis;
  std::function<void(const QString&)> m_onTap;
};

}  // namespace

EmojiPickerWidget::EmojiPickerWidget(std::function<void(const QString&)> onEmojiSelected,
                                     std::function<void()> onBackspacePressed, QWidget* parent)
    : QWidget(parent),
      m_onEmojiSelected(std::move(onEmojiSelected)),
      m_pages(new QStackedLayout),
      m_tabs(new QButtonGroup(this)) {
  setObjectName("emoji_picker");
  setFixedHeight(kHeight);
  const AppThemeData& theme = AppThemeData::of(this);
  setAutoFillBackground(true);
  QPalette surface = palette();
  surface.setColor(QPalette::Window, theme.colorScheme.surfaceContainerLow);
  setPalette(surface);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 0, 4, 0);
  bar->setSpacing(0);
  const auto addTab = [&](const QString& icon, const QString& name) {
    auto* tab = new NamedIconButton(icon);
    tab->setObjectName("emoji_category_" + name);
    tab->setCheckable(true);
    tab->setFixedSize(38, 38);
    // The number of buttons so far becomes the id: 0 for the first, then counting up. Tabs and
    // pages must therefore be added in the same order.
    m_tabs->addButton(tab, m_tabs->buttons().size());
    bar->addWidget(tab);
  };
  addTab("access_time", "recents");
  // Without this placeholder the categories' pages would start at 0 and no longer match their
  // tabs, and rebuildRecents would have no page to replace.
  m_pages->addWidget(new QWidget);  // the recents' page, made by rebuildRecents
  for (const EmojiCatalogue::Category& category : EmojiCatalogue::categories()) {
    addTab(category.icon, category.name);
    auto* grid = new EmojiGrid(category.emojis, [this](const QString& emoji) { select(emoji); });
    m_pages->addWidget(new AppScrollArea(grid));
  }
  bar->addStretch(1);
  auto* backspace = new NamedIconButton("backspace", std::nullopt, true);
  backspace->setObjectName("emoji_backspace");
  backspace->setFixedSize(38, 38);
  connect(backspace, &QAbstractButton::clicked, this,
          [onBackspacePressed = std::move(onBackspacePressed)] { onBackspacePressed(); });
  bar->addWidget(backspace);
  // idClicked comes from clicks only, so the setChecked call in showCategory does not lead back
  // here.
  connect(m_tabs, &QButtonGroup::idClicked, this, &EmojiPickerWidget::showCategory);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(bar);
  column->addLayout(m_pages, 1);
  // Opens on the first category as long as there are no recents, rather than on an empty page.
  showCategory(recents().isEmpty() ? 1 : 0);
}

QStringList EmojiPickerWidget::recents() const {
  // A list that was never stored reads as empty.
  return getIt<PreferenceStore>()->getStringList(kRecentsKey).value_or(QStringList());
}

int EmojiPickerWidget::currentCategory() const { return m_pages->currentIndex(); }

void EmojiPickerWidget::showCategory(int index) {
  if (index < 0 || index >= m_pages->count()) return;
  // Done before the page is shown, so that emojis picked since the last visit appear.
  if (index == 0) rebuildRecents();
  m_pages->setCurrentIndex(index);
  // The group is exclusive, so checking this tab unchecks the former one, also when the page was
  // changed from code.
  if (QAbstractButton* tab = m_tabs->button(index)) tab->setChecked(true);
}

void EmojiPickerWidget::select(const QString& emoji) {
  QStringList recent = recents();
  // Removing first keeps each emoji in the list once and moves a repeated pick to the front:
  // picking C from A, B, C gives C, A, B. The oldest entries beyond the limit then drop off the
  // end.
  recent.removeAll(emoji);
  recent.prepend(emoji);
  while (recent.size() > kMostRecents) recent.removeLast();
  // The write is not waited for, so the emoji reaches the owner at once. The recents' page is left
  // alone here: the tap may come from its own grid, whose cells would otherwise move between two
  // taps.
  runDetached(getIt<PreferenceStore>()->setStringList(kRecentsKey, recent),
              "Keeping the recent emojis");
  m_onEmojiSelected(emoji);
}

void EmojiPickerWidget::rebuildRecents() {
  const QStringList recent = recents();
  QWidget* page;
  if (recent.isEmpty()) {
    auto* empty = new QLabel(appTexts(this).emoji_empty_favs());
    empty->setObjectName("emoji_empty_favs");
    empty->setTextFormat(Qt::PlainText);
    empty->setAlignment(Qt::AlignCenter);
    AppThemeData::of(this).textTheme.bodyMedium.applyTo(*empty);
    page = empty;
  } else {
    page = new AppScrollArea(new EmojiGrid(recent, [this](const QString& emoji) { select(emoji); }));
  }
  // The new page goes in at 0 and pushes the old one to 1 until that is removed, after which the
  // categories are back at their usual indices.
  QWidget* old = m_pages->widget(0);
  m_pages->insertWidget(0, page);
  m_pages->removeWidget(old);
  // removeWidget only takes the page out of the layout; it has to be deleted separately, or one
  // hidden page would be left behind for each rebuild.
  old->deleteLater();
}

#include "moc_emoji_picker_widget.cpp"
