#pragma once

#include "common/theme/widgets/button_style.h"

AppButtonStyle velmoraOutlinedButton(bool isDark);
// The label colour of outlined and text buttons.
StateColor buttonForegroundColor(bool isDark);
