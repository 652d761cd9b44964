/*
 * Chooses the card radius at each call; a theme already built keeps its value.
 */
#include "common/theme/widgets/card_theme.h"

#include "common/theme/cupertino_look.h"

double cardRadius() { return needsCupertinoLook() ? 22.0 : 20.0; }

CardThemeData velmoraCardTheme() { return CardThemeData{cardRadius()}; }
