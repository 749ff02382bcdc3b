// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pupil.h"

#include "../expr/DifferentialCases.h"
#include "platform/Conversions.h"


#include <array>
#include <cmath>
#include <string>

Pupil::Pupil(std::uint64_t seed) : random_(seed) {}

int Pupil::Pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

bool Pupil::Chance(int oneIn)
{
    return Pick(oneIn) == 0;
}

double Pupil::Uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

QString Pupil::Expression()
{
    switch (Pick(8)) {
    case 0:
        return QString("(").repeated(1 + Pick(3000)) + "x" + QString(")").repeated(Pick(3000));  // deeply nested
    case 1:
        // Very long. A curve costs its length times its samples: 16,000 terms drawn with the
        // largest sample count take seconds, and with the special points marked every redraw
        // also searches each curve at 20,000 samples; 2,000 terms came within a few tenths of
        // the second this session allows an action, so the longest here is 1,000.
        return QString("x+").repeated(1 + Pick(1000)) + "1";
    case 2:
        return QString("9").repeated(1 + Pick(400)) + QString("E").repeated(Pick(2)) + QString::number(Pick(999));
    case 3:
        return OddText();
    default: {
        // The engine's own random cases, typed as a pupil types them: now and then in lower case,
        // with "-" for the negative sign.
        DifferentialCases cases(random_());
        QString text = QString::fromStdString(cases.Expression());
        if (Chance(2))
            text = text.toLower().replace(QString("÷"), QString("-"));
        return text;
    }
    }
}

QString Pupil::Number()
{
    static const std::array<const char*, 24> odd = {
        "0", "-0", "", " ", "1e308", "-1E308", "1E400", "1e-300", "4,9E-324", "abc", "1,2,3", "--2", "2-", "1E",
        "99999999999999999999999", "0,0000000001", "-1e-12", "1.5", ",5", "÷3", "3 4", "NaN", "inf", "1e15"};
    switch (Pick(3)) {
    case 0:
        return QString(odd[static_cast<std::size_t>(Pick(odd.size()))]);
    case 1:
        return QString::number(Pick(41) - 20);
    default: {
        const double value = std::pow(10.0, Pick(40) - 20) * (Uniform() * 20 - 10);
        const int digits = 1 + Pick(15);
        return QString::fromStdString(Chance(2) ? LocaleText(value, digits) : NumberText(value, digits));
    }
    }
}

QString Pupil::OddText()
{
    static const std::array<const char*, 16> pieces = {
        "\"", "'", "\t", "\n", "\r", ",", "ø", "€", "√", "∞", "😀", "\x01", "\\", "x", "²", "−"};
    QString text;
    for (int n = Pick(12); n >= 0; --n)
        text += QString::fromUtf8(pieces[static_cast<std::size_t>(Pick(pieces.size()))]);
    return text;
}

QPoint Pupil::PixelIn(QSize size)
{
    const int margin = Chance(8) ? 40 : 0;
    return {Pick(size.width() + 2 * margin) - margin, Pick(size.height() + 2 * margin) - margin};
}
