#pragma once

#include <QColor>

// A colour as hue, chroma and tone: the colour space the Material 3 scheme is generated in. Hue
// and chroma come from CAM16 under standard viewing conditions, tone is CIE L*. A requested
// chroma that sRGB cannot show at that hue and tone is reduced to the largest that fits.
class Hct {
 public:
  static Hct fromColor(const QColor& color);
  static QColor toColor(double hue, double chroma, double tone);

  double hue() const { return m_hue; }
  double chroma() const { return m_chroma; }
  double tone() const { return m_tone; }

 private:
  Hct(double hue, double chroma, double tone) : m_hue(hue), m_chroma(chroma), m_tone(tone) {}
  double m_hue;
  double m_chroma;
  double m_tone;
};
