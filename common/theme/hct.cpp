#include "common/theme/hct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::array<double, 3> kWhitePoint{95.047, 100.0, 108.883};

double labF(double t) {
  constexpr double e = 216.0 / 24389.0;
  constexpr double kappa = 24389.0 / 27.0;
  return t > e ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

double labInvF(double ft) {
  constexpr double e = 216.0 / 24389.0;
  constexpr double kappa = 24389.0 / 27.0;
  const double ft3 = ft * ft * ft;
  return ft3 > e ? ft3 : (116.0 * ft - 16.0) / kappa;
}

double yFromLstar(double lstar) { return 100.0 * labInvF((lstar + 16.0) / 116.0); }
double lstarFromY(double y) { return 116.0 * labF(y / 100.0) - 16.0; }

// sRGB channel 0..255 to linear 0..100, and back.
double linearized(int channel) {
  const double n = channel / 255.0;
  return 100.0 * (n <= 0.040449936 ? n / 12.92 : std::pow((n + 0.055) / 1.055, 2.4));
}

int delinearized(double linear) {
  const double n = linear / 100.0;
  const double d = n <= 0.0031308 ? n * 12.92 : 1.055 * std::pow(n, 1.0 / 2.4) - 0.055;
  return std::clamp(static_cast<int>(std::lround(d * 255.0)), 0, 255);
}

QColor colorFromXyz(double x, double y, double z) {
  const double r = 3.2413774792388685 * x - 1.5376652402851851 * y - 0.49885366846268053 * z;
  const double g = -0.9691452513005321 * x + 1.8758853451067872 * y + 0.04156585616912061 * z;
  const double b = 0.05562093689691305 * x - 0.20395524564742123 * y + 1.0571799111220335 * z;
  return QColor(delinearized(r), delinearized(g), delinearized(b));
}

QColor colorFromLstar(double lstar) {
  const int v = delinearized(yFromLstar(lstar));
  return QColor(v, v, v);
}

double lstarOf(const QColor& c) {
  const double y = 0.2126 * linearized(c.red()) + 0.7152 * linearized(c.green()) +
                   0.0722 * linearized(c.blue());
  return lstarFromY(y);
}

double sanitizeDegrees(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360.0 : degrees;
}

struct ViewingConditions {
  double n, aw, nbb, ncb, c, nc, fl, flRoot, z;
  std::array<double, 3> rgbD;

  static const ViewingConditions& standard() {
    static const ViewingConditions vc = make();
    return vc;
  }

  static ViewingConditions make() {
    ViewingConditions v{};
    const double adaptingLuminance = (200.0 / kPi) * yFromLstar(50.0) / 100.0;
    const double surround = 2.0;
    const auto& w = kWhitePoint;
    const double rW = w[0] * 0.401288 + w[1] * 0.650173 + w[2] * -0.051461;
    const double gW = w[0] * -0.250268 + w[1] * 1.204414 + w[2] * 0.045854;
    const double bW = w[0] * -0.002079 + w[1] * 0.048952 + w[2] * 0.953127;
    const double f = 0.8 + surround / 10.0;
    v.c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0)
                   : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
    double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    v.nc = f;
    v.rgbD = {d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d, d * (100.0 / bW) + 1.0 - d};
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    v.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    v.n = yFromLstar(50.0) / w[1];
    v.z = 1.48 + std::sqrt(v.n);
    v.nbb = 0.725 / std::pow(v.n, 0.2);
    v.ncb = v.nbb;
    const std::array<double, 3> factors{std::pow(v.fl * v.rgbD[0] * rW / 100.0, 0.42),
                                        std::pow(v.fl * v.rgbD[1] * gW / 100.0, 0.42),
                                        std::pow(v.fl * v.rgbD[2] * bW / 100.0, 0.42)};
    std::array<double, 3> rgbA{};
    for (int i = 0; i < 3; ++i) rgbA[i] = 400.0 * factors[i] / (factors[i] + 27.13);
    v.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * v.nbb;
    v.flRoot = std::pow(v.fl, 0.25);
    return v;
  }
};

// CAM16 appearance of a colour: hue in degrees, chroma, lightness J and the UCS coordinates
// used for colour distances.
struct Cam16 {
  double hue, chroma, j, jstar, astar, bstar;

  static Cam16 fromJch(double j, double c, double h) {
    const auto& vc = ViewingConditions::standard();
    const double m = c * vc.flRoot;
    const double hueRadians = h * kPi / 180.0;
    const double jstar = (1.0 + 100.0 * 0.007) * j / (1.0 + 0.007 * j);
    const double mstar = 1.0 / 0.0228 * std::log1p(0.0228 * m);
    return {h, c, j, jstar, mstar * std::cos(hueRadians), mstar * std::sin(hueRadians)};
  }

  static Cam16 fromColor(const QColor& color) {
    const auto& vc = ViewingConditions::standard();
    const double r = linearized(color.red());
    const double g = linearized(color.green());
    const double b = linearized(color.blue());
    const double x = 0.41233895 * r + 0.35762064 * g + 0.18051042 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.01932141 * r + 0.11916382 * g + 0.95034478 * b;
    const double rC = 0.401288 * x + 0.650173 * y - 0.051461 * z;
    const double gC = -0.250268 * x + 1.204414 * y + 0.045854 * z;
    const double bC = -0.002079 * x + 0.048952 * y + 0.953127 * z;
    const auto adapt = [&](double v) {
      const double af = std::pow(vc.fl * std::abs(v) / 100.0, 0.42);
      return (v < 0 ? -1.0 : 1.0) * 400.0 * af / (af + 27.13);
    };
    const double rA = adapt(vc.rgbD[0] * rC);
    const double gA = adapt(vc.rgbD[1] * gC);
    const double bA = adapt(vc.rgbD[2] * bC);
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double bb = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    const double hue = sanitizeDegrees(std::atan2(bb, a) * 180.0 / kPi);
    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, bb) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    return fromJch(j, alpha * std::sqrt(j / 100.0), hue);
  }

  double distance(const Cam16& other) const {
    const double dJ = jstar - other.jstar;
    const double dA = astar - other.astar;
    const double dB = bstar - other.bstar;
    return 1.41 * std::pow(std::sqrt(dJ * dJ + dA * dA + dB * dB), 0.63);
  }

  QColor toColor() const {
    const auto& vc = ViewingConditions::standard();
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hRad = hue * kPi / 180.0;
    const double eHue = 0.25 * (std::cos(hRad + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hRad);
    const double hCos = std::cos(hRad);
    const double gamma =
        23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
    const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
    const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
    const auto unadapt = [&](double v) {
      const double base = std::max(0.0, 27.13 * std::abs(v) / (400.0 - std::abs(v)));
      return (v < 0 ? -1.0 : 1.0) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42);
    };
    const double rF = unadapt(rA) / vc.rgbD[0];
    const double gF = unadapt(gA) / vc.rgbD[1];
    const double bF = unadapt(bA) / vc.rgbD[2];
    const double x = 1.86206786 * rF - 1.01125463 * gF + 0.14918677 * bF;
    const double y = 0.38752654 * rF + 0.62144744 * gF - 0.00897398 * bF;
    const double z = -0.01584150 * rF - 0.03412294 * gF + 1.04996444 * bF;
    return colorFromXyz(x, y, z);
  }
};

// The in-gamut colour nearest to the hue and chroma asked for whose L* is `tone`, searched over
// CAM16 lightness; none when no lightness gives that tone closely enough.
std::optional<Cam16> findCamByJ(double hue, double chroma, double tone) {
  double low = 0.0;
  double high = 100.0;
  double bestDl = 1000.0;
  double bestDe = 1000.0;
  std::optional<Cam16> best;
  while (std::abs(low - high) > 0.01) {
    const double mid = low + (high - low) / 2.0;
    const QColor clipped = Cam16::fromJch(mid, chroma, hue).toColor();
    const double clippedLstar = lstarOf(clipped);
    const double dL = std::abs(tone - clippedLstar);
    if (dL < 0.2) {
      const Cam16 camClipped = Cam16::fromColor(clipped);
      const double dE =
          camClipped.distance(Cam16::fromJch(camClipped.j, camClipped.chroma, hue));
      if (dE <= 1.0 && dE <= bestDe) {
        bestDl = dL;
        bestDe = dE;
        best = camClipped;
      }
    }
    if (bestDl == 0.0 && bestDe == 0.0) break;
    if (clippedLstar < tone) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return best;
}

}  // namespace

Hct Hct::fromColor(const QColor& color) {
  const Cam16 cam = Cam16::fromColor(color);
  return Hct(cam.hue, cam.chroma, lstarOf(color));
}

QColor Hct::toColor(double hue, double chroma, double tone) {
  if (chroma < 1.0 || std::lround(tone) <= 0 || std::lround(tone) >= 100) {
    return colorFromLstar(tone);
  }
  hue = sanitizeDegrees(hue);
  // Largest chroma up to the one asked for that still reaches the tone inside sRGB.
  double high = chroma;
  double mid = chroma;
  double low = 0.0;
  bool firstLoop = true;
  std::optional<Cam16> answer;
  while (std::abs(low - high) >= 0.4) {
    const auto possible = findCamByJ(hue, mid, tone);
    if (firstLoop) {
      if (possible) return possible->toColor();
      firstLoop = false;
      mid = low + (high - low) / 2.0;
      continue;
    }
    if (possible) {
      answer = possible;
      low = mid;
    } else {
      high = mid;
    }
    mid = low + (high - low) / 2.0;
  }
  return answer ? answer->toColor() : colorFromLstar(tone);
}
