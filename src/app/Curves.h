#pragma once
// The curves of the function slots f, g and h: equally spaced samples joined into a polyline,
// broken where a value leaves the band around the window, jumps by a window height or more,
// cannot be evaluated, or where the values between two samples show a pole or a jump. A branch
// that runs into such a break is drawn on towards it, out of the window where it goes there.

#include "platform/Colour.h"

#include <QString>

#include <optional>
#include <string>

class CurveSampler;
class Hovedvindu;
class QLineEdit;
class Surface;

// The sample count used when the field holds no usable count, and the largest one drawn: the
// compiled evaluator draws three curves of this many samples in a moment, and more show nothing new.
constexpr int StandardAntPlott = 50;
constexpr int StoersteAntPlott = 100000;

struct CurveWindow {
    double Xmin, Xmaks, Ymin, Ymaks;
};

// One slot as the drawing needs it: the range already cut to the window.
struct CurvePlan {
    std::string uttrykk;
    double fra = 0;
    double til = 0;
    double antall = StandardAntPlott;  // number of intervals
    bool radianer = true;
    int drawWidth = 1;
    Colour colour = Colours::Black;
};

// Draws one curve from the sampler's values, each piece as a Polyline; the pen's width is left at
// the slot's width.
void DrawSamples(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const CurveSampler& sampler);
// Draws one curve of the slot's expression evaluated by the engine.
void DrawCurve(Surface& surface, const CurveWindow& window, const CurvePlan& plan);

// The count of intervals a sample-count text stands for: a text that is no number or below 2
// gives the standard count, one above the largest count gives the largest.
double BrukbartAntall(const QString& text);
// The count of intervals in a sample-count field: a text that is no number or below 2 becomes
// the standard count, one above the largest count becomes the largest; the field shows it.
double AntallIntervaller(QLineEdit& antPlott);

// The slot k of the function dialog as plain data; nothing when its expression is empty.
std::optional<CurvePlan> ReadCurvePlan(Hovedvindu& main, int k);

// Draws the curves of f, g and h on the window's surface, then sets its DrawWidth back to 1.
void TegnFunksjon(Hovedvindu& main);
