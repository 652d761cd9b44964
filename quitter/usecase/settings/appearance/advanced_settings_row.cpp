/*
 * Shows one setting as an icon beside its title and current value, all inside an ink well whose
 * tap opens the sheet of options. Selection and options are fixed at construction, and the value's
 * label is filled once. A choice only goes to the callback, so the row shows it after its owner
 * has built a new one.
 */
#include "quitter/usecase/settings/appearance/advanced_settings_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/material_icon.h"
#include "platform/detached_task.h"
#include "quitter/usecase/settings/settings_ink_well.h"

AdvancedSettingsRow::AdvancedSettingsRow(char32_t icon, const QString& title, QVariant selected,
                                         QList<BottomSheetOption> options,
                                         std::function<void(const QVariant&)> onSelected,
                                         QWidget* parent)
    : QWidget(parent),
      m_title(title),
      m_selected(std::move(selected)),
      m_options(std::move(options)),
      m_onSelected(std::move(onSelected)) {
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(16, 8, 16, 8);
  row->setSpacing(0);
  auto* iconBox = new QWidget;
  iconBox->setFixedWidth(56);
  auto* iconLayout = new QHBoxLayout(iconBox);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  iconLayout->addWidget(new MaterialIcon(icon, 20), 0, Qt::AlignCenter);
  row->addWidget(iconBox);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* titleLabel = new ThemedTextLabel(
      m_title, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyLarge; });
  titleLabel->setWordWrap(true);
  texts->addWidget(titleLabel);
  // currentLabel() reads m_options and m_selected, which the initialiser list has already filled.
  const QString label = currentLabel();
  // The font family follows from the label's text, which may be in another script than the title,
  // as with language names. Theme style and colour are looked up for the widget passed in.
  auto* current = new ThemedTextLabel(label, [family = Fonts::bodyFamilyFor(label)](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium.merge(
        AppTextStyle{.family = family, .color = secondaryTextAdaptive(w)});
  });
  current->setObjectName("advanced_settings_row_value");
  current->setWordWrap(true);
  texts->addWidget(current);
  row->addLayout(texts, 1);

  auto* well = new SettingsInkWell(content, [this] { openOptions(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(well);
  // Focus given to the row goes on to the well, which handles the tap.
  setFocusProxy(well);
}

QString AdvancedSettingsRow::currentLabel() const {
  for (const BottomSheetOption& option : m_options) {
    if (option.value == m_selected) return option.label;
  }
  // The check for an empty list matters because first() must not be called on one.
  return m_options.isEmpty() ? QString() : m_options.first().label;
}

void AdvancedSettingsRow::openOptions() {
  // Runs detached, so this method does not wait for the user's choice.
  runDetached(showOptionsBottomSheet(this, m_title, m_options, m_selected, m_onSelected),
              "Appearance options");
}

#include "moc_advanced_settings_row.cpp"
