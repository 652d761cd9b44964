#pragma once

#include <QWidget>
#include <functional>

#include "quitter/usecase/profile/data/profile_visibility.h"

class AppLocalizations;

// One visibility to choose: a radio mark beside the option's title and body; a tap anywhere on
// the row chooses it.
class OverallProgressVisibilityRadioButton : public QWidget {
  Q_OBJECT
 public:
  OverallProgressVisibilityRadioButton(ProfileVisibility value, bool selected,
                                       const AppLocalizations& texts,
                                       std::function<void(ProfileVisibility)> onSelected,
                                       QWidget* parent = nullptr);

  bool isSelected() const { return m_selected; }
  void setSelected(bool selected);
  ProfileVisibility value() const { return m_value; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ProfileVisibility m_value;
  bool m_selected;
  std::function<void(ProfileVisibility)> m_onSelected;
};
