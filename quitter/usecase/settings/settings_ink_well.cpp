/*
 * Extends the ink well, given a corner radius of 0, with keyboard focus and activation by key.
 */
#include "quitter/usecase/settings/settings_ink_well.h"

#include <QKeyEvent>

// The base is initialised first and gets a copy of the action, so moving it into the member
// afterwards is sound.
SettingsInkWell::SettingsInkWell(QWidget* child, std::function<void()> onTap, QWidget* parent)
    : RoundedInkWell(child, onTap, 0, parent), m_onTap(std::move(onTap)) {
  setFocusPolicy(Qt::StrongFocus);
}

void SettingsInkWell::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (m_onTap) {
        // Runs a copy, so the closure outlives the call even if the action destroys this row.
        auto onTap = m_onTap;
        onTap();
      }
      return;
    default:
      RoundedInkWell::keyPressEvent(event);
  }
}

#include "moc_settings_ink_well.cpp"
