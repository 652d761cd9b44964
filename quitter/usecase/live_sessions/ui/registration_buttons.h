#pragma once

#include <QWidget>
#include <functional>

class AppLocalizations;

// Register (or unregister) and add to calendar, side by side.
class RegistrationButtons : public QWidget {
  Q_OBJECT
 public:
  RegistrationButtons(const AppLocalizations& texts, bool registered,
                      std::function<void()> onToggleRegistration,
                      std::function<void()> onAddToCalendar, QWidget* parent = nullptr);
};
