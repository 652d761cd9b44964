#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "quitter/usecase/settings/appearance/options_bottom_sheet.h"

// One appearance setting: its icon and title over the label of the current option; a tap
// offers every option in a sheet and hands the chosen value to `onSelected`.
class AdvancedSettingsRow : public QWidget {
  Q_OBJECT
 public:
  AdvancedSettingsRow(char32_t icon, const QString& title, QVariant selected,
                      QList<BottomSheetOption> options,
                      std::function<void(const QVariant&)> onSelected, QWidget* parent = nullptr);

  // The label shown under the title: the first option whose value is the selected one, else the
  // first option.
  QString currentLabel() const;

  void openOptions();

 private:
  QString m_title;
  QVariant m_selected;
  QList<BottomSheetOption> m_options;
  std::function<void(const QVariant&)> m_onSelected;
};
