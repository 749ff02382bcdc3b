// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graph file for tests: x from -2 to 8 and y from -3 to 7, the three functions given, each
// drawn from -2 to 8 with 50 intervals, no points and no exercise.

#include <QByteArray>

QByteArray GraphFileWith(const QByteArray& f, const QByteArray& g = {}, const QByteArray& h = {});
