// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFont>

void SubstituteFonts()
{
    // Substitutions go into Qt's process-wide font table, so every QFont with one of these
    // families that is matched afterwards falls back to the Liberation twin.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont NamedFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    // The size is set in fractional points, so sizes such as 8.5 are kept.
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
