/*
 * Builds a choice that unfolds within the page instead of in a popup: a title, a button row and a
 * column of option rows shown or hidden as a whole. The constructor wires everything; afterwards
 * only that column's visibility changes. The current text and the chosen row's icon therefore stay
 * as built, and a new selection shows once the owner builds a new dropdown.
 */
#include "quitter/usecase/debug/debug_dropdown.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/debug/debug_list_tile.h"

namespace {
constexpr char32_t kDropdownArrowIcon = 0xE098;
constexpr char32_t kDropdownChosenIcon = 0xE1F6;
}  // namespace

DebugDropdown::DebugDropdown(const QString& label, QList<Option> options, const QVariant& selected,
                             std::function<void(const QVariant&)> onChosen, QWidget* parent)
    : QWidget(parent), m_options(new QWidget) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 8, 0, 0);
  column->setSpacing(0);
  auto* title = new ThemedTextLabel(
      label, [](const QWidget* w) { return AppThemeData::of(w).textTheme.labelLarge; });
  title->setContentsMargins(16, 0, 16, 0);
  column->addWidget(title);

  QString current;
  // There is no early exit, so among options with equal values the last one's text is shown. With
  // no match the button's title stays empty.
  for (const Option& option : options) {
    if (option.value == selected) current = option.text;
  }
  auto* button = new DebugListTile(0, current, [this] { toggle(); });
  button->setObjectName("debug_dropdown_button");
  button->setTrailing(new MaterialIcon(kDropdownArrowIcon, 24));
  column->addWidget(button);

  auto* list = new QVBoxLayout(m_options);
  list->setContentsMargins(16, 0, 0, 8);
  list->setSpacing(0);
  for (const Option& option : options) {
    const bool chosen = option.value == selected;
    QPointer<DebugDropdown> self(this);
    auto* row = new DebugListTile(chosen ? kDropdownChosenIcon : 0, option.text,
                                  [self, value = option.value, onChosen] {
                                    // Closing comes before `onChosen`, which may rebuild the page
                                    // and delete this dropdown.
                                    if (self) self->m_options->hide();
                                    if (onChosen) onChosen(value);
                                  });
    row->setObjectName("debug_dropdown_option");
    list->addWidget(row);
  }
  // An explicit hide keeps the column closed when the dropdown itself is shown later.
  m_options->hide();
  column->addWidget(m_options);
}

// Tells whether the column would show along with the dropdown, so the answer holds even while the
// page is off screen.
bool DebugDropdown::isOpen() const { return m_options->isVisibleTo(this); }

void DebugDropdown::toggle() { m_options->setVisible(!isOpen()); }

#include "moc_debug_dropdown.cpp"
