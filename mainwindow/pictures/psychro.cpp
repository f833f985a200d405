#include "mainwindow/pictures/psychro.h"

#include <cmath>

namespace psychro {
namespace {
constexpr double kRatio = 621.945;  // g/kg: molar mass of water over that of dry air, times 1000
// Enhancement factor: moist air at sea level holds slightly more vapour than pure
// vapour would (about 1.004 between 0 and 40 °C).
constexpr double kEnhancement = 1.0044;
}

double saturationPressure(double t)
{
    const double T = t + 273.15;
    const double lnp = -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                       1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
    return std::exp(lnp) / 1000;
}

double humidityRatio(double t, double rh)
{
    const double pv = rh * kEnhancement * saturationPressure(t);
    return kRatio * pv / (kPressure - pv);
}

double relativeHumidity(double t, double w)
{
    const double pv = kPressure * w / (kRatio + w);
    return pv / (kEnhancement * saturationPressure(t));
}

double wetBulbRatio(double t, double twb)
{
    const double ws = humidityRatio(twb, 1) / 1000;
    const double w = ((2501 - 2.326 * twb) * ws - 1.006 * (t - twb)) / (2501 + 1.86 * t - 4.186 * twb);
    return w * 1000;
}

double saturationTemperature(double w)
{
    double lo = -20, hi = 60;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (humidityRatio(mid, 1) < w ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace psychro
