/*
 * Shows a list of options in the app's bottom sheet and hands the chosen value to a callback. A
 * tapped tile closes the sheet with its index as the result; the waiting coroutine then looks that
 * index up in its own copy of the options. The callback therefore runs at most once per sheet, and
 * only after the sheet has closed.
 */
#include "quitter/usecase/settings/appearance/options_bottom_sheet.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/settings/settings_ink_well.h"

namespace {

constexpr char32_t kOptionSelectedIcon = 0xE1F6;

// The tiles scroll inside the sheet, which is as tall as they are up to its limit; the chosen
// tile is in view when the sheet opens.
class OptionsSheetList : public AppScrollArea {
 public:
  OptionsSheetList(QWidget* tiles, QWidget* selected)
      : AppScrollArea(tiles), m_selected(selected) {
    setObjectName("options_bottom_sheet");
  }
  bool hasHeightForWidth() const override { return true; }
  // Labels wrap, so a narrower sheet needs taller tiles; the height is asked of the tiles for the
  // given width, and their size hint serves when it does not depend on the width.
  int heightForWidth(int width) const override {
    const QWidget* tiles = widget();
    return tiles->hasHeightForWidth() ? tiles->heightForWidth(width) : tiles->sizeHint().height();
  }
  QSize sizeHint() const override { return widget()->sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    // The base class goes first, so that the scroll below works with the list's new size.
    AppScrollArea::resizeEvent(event);
    // A resize that leaves no visible height cannot bring a tile into view, so the tile is kept
    // for a later one.
    if (!m_selected || viewport()->height() == 0) return;
    ensureWidgetVisible(m_selected, 0, 0);
    // Scrolls once only; otherwise each later resize would pull the list back from where the user
    // has moved it.
    m_selected = nullptr;
  }

 private:
  // Null when no option is selected, after the first scroll, or once the tile is destroyed.
  QPointer<QWidget> m_selected;
};

QWidget* optionTile(const BottomSheetOption& option, bool selected, int index) {
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(16);
  // A language names itself in its own script, drawn by that script's font.
  const std::optional<QString> family = Fonts::bodyFamilyFor(option.label);
  auto* label = new ThemedTextLabel(option.label, [family](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyLarge.merge(AppTextStyle{.family = family});
  });
  label->setWordWrap(true);
  // The stretch gives the label all the width the check mark leaves, and longer text wraps within
  // it.
  row->addWidget(label, 1);
  if (selected) {
    auto* check = new MaterialIcon(kOptionSelectedIcon, 24);
    check->setObjectName("bottom_sheet_option_selected");
    row->addWidget(check);
  }
  // The sheet closes with the tile's position; the caller learns the value once it is gone.
  const QPointer<QWidget> inSheet(content);
  auto* tile = new SettingsInkWell(content, [inSheet, index] {
    if (inSheet) AppNavigator(inSheet).popDone(index);
  });
  tile->setObjectName(QStringLiteral("bottom_sheet_option_%1").arg(index));
  return tile;
}

}  // namespace

QCoro::Task<> showOptionsBottomSheet(QWidget* context, const QString& title,
                                     QList<BottomSheetOption> options, QVariant selected,
                                     std::function<void(const QVariant&)> onSelected) {
  AppBottomSheetOptions sheet;
  sheet.title = title;
  // Capturing by reference holds because both are parameters of the coroutine, which live in its
  // frame until it ends, past the wait for the sheet.
  const auto builder = [&options, &selected]() -> QWidget* {
    auto* tiles = new QWidget;
    auto* column = new QVBoxLayout(tiles);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    QWidget* selectedTile = nullptr;
    for (int i = 0; i < options.size(); ++i) {
      const bool isSelected = options[i].value == selected;
      QWidget* tile = optionTile(options[i], isSelected, i);
      // Should several options share the selected value, each is marked, but the list scrolls to
      // the first.
      if (isSelected && !selectedTile) selectedTile = tile;
      column->addWidget(tile);
    }
    return new OptionsSheetList(tiles, selectedTile);
  };
  const auto result = co_await showAppBottomSheet(context, builder, sheet);
  // No result, or one that is not done, means the sheet was closed without a tap on a tile.
  if (!result || !result->isDone()) co_return;
  bool ok = false;
  const int index = result->data().toInt(&ok);
  // `ok` matters as much as the range: a result that is not a number reads as 0, which would
  // otherwise choose the first option.
  if (ok && index >= 0 && index < options.size()) onSelected(options[index].value);
}
