// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversions for the user interface's QString texts: thin adaptors over the plain ones.

#include "platform/Conversions.h"

#include <QString>

inline double ToNumberLocale(const QString& text) { return ToNumberLocale(text.toStdString()); }
inline bool IsLocaleNumber(const QString& text) { return IsLocaleNumber(text.toStdString()); }
inline std::int16_t ToInteger(const QString& text) { return ToInteger(std::string_view(text.toStdString())); }
inline QString QLocaleText(double value) { return QString::fromStdString(LocaleText(value)); }
inline QString QIntegerText(std::int16_t value) { return QString::fromStdString(IntegerText(value)); }
