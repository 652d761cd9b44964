/*
 * Shows the home cards as a numbered list that can be reordered by dragging, and stores the
 * result. The order is loaded in the background, and until it arrives a progress circle takes the
 * list's place. A drop or a restore changes m_shown first, then redraws the rows from it and
 * starts a detached save. retranslate() builds the whole page anew, both for a new language and
 * once the load has ended.
 */
#include "quitter/usecase/home/edit_home_order_screen.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/usecase/home/edit_home_screen_mapper.h"
#include "quitter/usecase/home/home_screen_order_database.h"
#include "quitter/usecase/home/reorderable_card_list.h"

namespace {

constexpr char32_t kEditHomeDragHandleIcon = 0xE1FD;
constexpr int kEditHomeRowHeight = 64;

AppTextStyle editHomeRowTitleStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyLarge;
  style.weight = 600;
  return style;
}

AppTextStyle editHomeInstructionStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyMedium;
  style.color = secondaryTextAdaptive(widget);
  return style;
}

}  // namespace

EditHomeOrderScreen::EditHomeOrderScreen(std::shared_ptr<HomeScreenOrderDatabase> database,
                                         bool liveSessionsEnabled, QWidget* parent)
    : LocalizedWidget(parent),
      m_database(std::move(database)),
      m_liveSessionsEnabled(liveSessionsEnabled) {
  setObjectName("edit_home_order_screen");
  m_layout = new QVBoxLayout(this);
  m_layout->setContentsMargins(0, 0, 0, 0);
  runDetached(loadOrder(), "Loading the home order");
}

QCoro::Task<> EditHomeOrderScreen::loadOrder() {
  // The screen may be closed while the load is waiting, so nothing of it is touched afterwards
  // unless this pointer is still set.
  QPointer<EditHomeOrderScreen> self(this);
  std::vector<HomeScreenItem> order = co_await m_database->load();
  if (!self) co_return;
  m_shown = filtered(std::move(order));
  m_loading = false;
  // Without texts the page has not been built yet. The first retranslate() then finds m_loading
  // false and draws the list by itself.
  if (m_texts) retranslate(*m_texts);
}

std::vector<HomeScreenItem> EditHomeOrderScreen::filtered(std::vector<HomeScreenItem> order) const {
  if (!m_liveSessionsEnabled) std::erase(order, HomeScreenItem::liveSessions);
  return order;
}

void EditHomeOrderScreen::onReorder(int oldIndex, int newIndex) {
  const int size = static_cast<int>(m_shown.size());
  if (oldIndex < 0 || oldIndex >= size || newIndex < 0 || newIndex > size) return;
  // The target counts the moved row as still in place, so a move down loses one place with its
  // removal. In a list of six, a drop from 0 to 6 is inserted at 5, the end, while a drop from 4
  // to 1 stays at 1. This is why newIndex may equal the size but oldIndex may not.
  if (oldIndex < newIndex) --newIndex;
  const HomeScreenItem item = m_shown[oldIndex];
  m_shown.erase(m_shown.begin() + oldIndex);
  m_shown.insert(m_shown.begin() + newIndex, item);
  rebuildRows();
  runDetached(m_database->save(m_shown), "Saving the home order");
}

void EditHomeOrderScreen::restoreDefaultOrder() {
  m_shown = filtered(HomeScreenOrderDatabase::getDefaultOrder());
  rebuildRows();
  // The full default is saved, not the filtered list on show, so live sessions keep their default
  // place in the store even while they are switched off.
  runDetached(m_database->save(HomeScreenOrderDatabase::getDefaultOrder()),
              "Saving the home order");
}

void EditHomeOrderScreen::retranslate(const AppLocalizations& texts) {
  m_texts = &texts;
  delete m_scaffold;
  // The list was deleted along with the scaffold. While loading no new one is made, and
  // rebuildRows() relies on the null to do nothing.
  m_list = nullptr;
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(16, 8, 16, 16);
  column->setSpacing(12);
  if (m_loading) {
    column->addWidget(new CircularProgressIndicator, 1, Qt::AlignCenter);
  } else {
    auto* instructions = new ThemedTextLabel(texts.edit_home_instructions(),
                                             editHomeInstructionStyle);
    instructions->setWordWrap(true);
    column->addWidget(instructions);
    m_list = new ReorderableCardList([this](int from, int to) { onReorder(from, to); });
    m_list->setObjectName("edit_home_order_list");
    column->addWidget(m_list, 1);
    auto* restore = new AppTextButton(texts.edit_home_restore_default_order(),
                                      [this] { restoreDefaultOrder(); });
    restore->setObjectName("edit_home_restore_default_order");
    column->addWidget(new AppCard(restore, {}, QMargins(8, 8, 8, 8)));
  }
  AppScaffold::Options options;
  options.title = texts.edit_home_title();
  options.body = body;
  m_scaffold = new AppScaffold(std::move(options));
  m_layout->addWidget(m_scaffold);
  rebuildRows();
}

void EditHomeOrderScreen::rebuildRows() {
  if (!m_list || !m_texts) return;
  m_list->clear();
  for (size_t i = 0; i < m_shown.size(); ++i) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 12, 0);
    line->setSpacing(16);
    line->addWidget(new ThemedTextLabel(QString::number(i + 1), editHomeRowTitleStyle));
    auto* title = new ThemedTextLabel(EditHomeScreenMapper::getTitle(*m_texts, m_shown[i]),
                                      editHomeRowTitleStyle);
    title->setObjectName(QStringLiteral("edit_home_row_") + HomeScreenItems::name(m_shown[i]));
    line->addWidget(title, 1);
    line->addWidget(new MaterialIcon(kEditHomeDragHandleIcon, 24, secondaryTextAdaptive(m_list)));
    auto* card = new AppCard(row);
    // Creating the item with the list as its parent appends it, and it has to be in the list
    // before setItemWidget() can give it a card.
    auto* item = new QListWidgetItem(m_list);
    item->setSizeHint(QSize(0, kEditHomeRowHeight));
    m_list->setItemWidget(item, card);
  }
}

#include "moc_edit_home_order_screen.cpp"
