#pragma once

#include <functional>

#include "quitter/usecase/settings/settings_ink_well.h"

class QLabel;

// One row of the settings hub: a 20-pixel icon centred in a 56-wide box, the title, an optional
// widget beside it and the chevron; a tap anywhere on the row runs the action.
class SettingsOption : public SettingsInkWell {
  Q_OBJECT
 public:
  // `glyph`: the Material icon's text (MaterialIcons::glyph).
  SettingsOption(const QString& glyph, const QString& title, std::function<void()> action,
                 QWidget* trailing = nullptr, QWidget* parent = nullptr);

  QString title() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  static QWidget* row(const QString& glyph, const QString& title, QWidget* trailing);
  void applyIconStyle();

  QLabel* m_icon;
  QLabel* m_title;
};
