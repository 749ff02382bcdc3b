// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil types and where a pupil clicks, drawn from one seeded generator so that a session
// can be played again: expressions valid, invalid and hostile, numbers of every odd kind, points
// on and off the graph.

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <random>

class Pupil {
public:
    explicit Pupil(std::uint64_t seed);

    int Pick(int count);  // 0 ... count - 1
    bool Chance(int oneIn);
    double Uniform();  // [0, 1), also the program's own random numbers during a session

    // An expression as typed into a function's field.
    QString Expression();
    // A number as typed into a range, unit or coordinate field: plain, zero, negative, huge,
    // tiny, with comma or point, malformed or empty.
    QString Number();
    // Any short text: letters, signs, quotes, control and non-Latin characters.
    QString OddText();
    // A pixel on a widget of this size, now and then just beyond its edge.
    QPoint PixelIn(QSize size);

private:
    std::mt19937_64 random_;
};
