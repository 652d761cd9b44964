#pragma once

#include <QString>
#include <functional>

class AppElevatedButton;

// A filled button as wide as its place, its icon at the start edge and its label centred in the
// rest (the moderators' screens).
AppElevatedButton* optionButton(const QString& label, char32_t icon, std::function<void()> onPressed,
                                const QString& objectName);
