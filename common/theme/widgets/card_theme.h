#pragma once

// Cards and card-like boxes: rounded on all corners, no border line.
struct CardThemeData {
  double radius = 20.0;
};

CardThemeData velmoraCardTheme();
// 22 on the Cupertino look, else 20.
double cardRadius();
