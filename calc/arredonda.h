#pragma once
// Half-step rounding and the base-10 logarithm shared by the calculations.

namespace nuvelta {

// Rounds a number of turns in place to a step of 0.5 (fraction > 0.75 up,
// > 0.25 to the half, otherwise down; both thresholds strict).
void arredondaN(double& N);

// Rounds in place to a step of 0.05 (arredondaN applied to ten times the value).
void arredonda(double& L);

double Log10(double X);

}  // namespace nuvelta
