#pragma once
// Psychrometric relations of moist air at sea-level pressure (ASHRAE
// Fundamentals): temperatures in °C, humidity ratios in g of vapour per kg of
// dry air, relative humidity as a fraction.
namespace psychro {

constexpr double kPressure = 101.325;  // kPa

// Saturation pressure of water vapour over liquid water, kPa (Hyland and Wexler).
double saturationPressure(double t);
// Humidity ratio at dry-bulb t and relative humidity rh; rh = 1 is saturation.
double humidityRatio(double t, double rh);
// Relative humidity of air at dry-bulb t holding w g/kg.
double relativeHumidity(double t, double w);
// Humidity ratio at dry-bulb t on the line of wet-bulb temperature twb (t >= twb).
double wetBulbRatio(double t, double twb);
// Dry-bulb temperature at which saturated air holds w g/kg.
double saturationTemperature(double w);

}  // namespace psychro
