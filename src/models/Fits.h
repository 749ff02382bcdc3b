// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Least-squares models through measured points: a line and a parabola by ordinary least squares,
// a·b^x and a·x^b by least squares on the logarithms (ln y against x, ln y against ln x), as the
// school calculators fit them, so that a pupil's answer agrees with the teacher's.

#include <optional>
#include <span>

enum class Model { Lineaer, Andregrad, Eksponentiell, Potens };

struct DataPoint {
    double x = 0;
    double y = 0;
};

// Lineær a·x + b, andregrad a·x² + b·x + c, eksponentiell a·b^x, potens a·x^b. R² is that of the
// least-squares fit itself: for the two logarithmic models, of the line through the logarithms.
struct Fit {
    Model model = Model::Lineaer;
    double a = 0;
    double b = 0;
    double c = 0;
    double rSquared = 0;
};

// Why no model is fitted.
enum class FitRefusal {
    TooFewPoints,     // fewer than 2 points, or 3 for andregrad
    TooFewDistinctX,  // all x equal, or only two different x for andregrad
    YNotPositive,     // a y ≤ 0 for eksponentiell or potens
    XNotPositive,     // an x ≤ 0 for potens
    TooLarge,         // a coefficient or R² beyond the range of a double
};

struct FitResult {
    std::optional<Fit> fit;
    FitRefusal refusal = FitRefusal::TooFewPoints;  // when there is no fit
};

FitResult FitModel(Model model, std::span<const DataPoint> points);

// The fitted model's value at x.
double ModelValue(const Fit& fit, double x);
