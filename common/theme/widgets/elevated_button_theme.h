/*
 * Declares the filled button's style for a light or dark theme.
 */
#pragma once

#include "common/theme/widgets/button_style.h"

AppButtonStyle velmoraElevatedButton(bool isDark);
