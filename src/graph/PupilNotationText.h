// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupil's notation in a box's text turned into the expression language (expr/PupilNotation.h),
// for the boxes where expressions are typed.

#include "expr/PupilNotation.h"

#include <QString>

inline QString PupilNotationToLanguage(const QString& typed)
{
    return QString::fromStdString(PupilNotationToLanguage(typed.toStdString()));
}
