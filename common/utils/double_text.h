#pragma once

#include <QString>

// A double as the stored and sent data of the app write it: the shortest digits that read back
// as the same value, "." as decimal mark, a whole value with ".0" ("5.0"), exponent form from
// 1e21 up and below 1e-6 ("1e+21", "1.5e-7"), "NaN", "Infinity", "-Infinity".
QString doubleToShortestText(double value);
