/*
 * Declares the text button's style for a light or dark theme.
 */
#pragma once

#include "common/theme/widgets/button_style.h"

AppButtonStyle velmoraTextButton(bool isDark);
