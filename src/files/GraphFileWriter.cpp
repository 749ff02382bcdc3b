// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileFormat.h"
#include "files/GraphFileLayout.h"
#include "files/Windows1252.h"
#include "platform/Conversions.h"
#include "platform/Translation.h"

#include <cmath>

namespace {

QString UnwritableTextMessage(const QString& name, const QString& character)
{
    return Tavik::tr("%1 inneholder tegnet «%2», som ikke kan lagres i en graffil.\n"
                          "Fjern tegnet og lagre på nytt.")
        .arg(name, character);
}

class FieldWriter {
public:
    void Text(const QString& text, const QString& name)
    {
        // The format has no escape: a quote would end the text early and shift every later field.
        if (text.contains(QLatin1Char('"')))
            throw GraphFileFault{UnwritableTextMessage(name, QStringLiteral("\""))};
        const QString unencodable = FirstUnencodable(text);
        if (!unencodable.isEmpty())
            throw GraphFileFault{UnwritableTextMessage(name, unencodable)};
        if (text.size() > MaxGraphFileText)
            throw GraphFileFault{Tavik::tr("%1 er for lang til å lagres i en graffil.").arg(name)};
        Field('"' + ToWindows1252(text) + '"');
    }

    void Whole(std::int32_t value, const QString& name, std::int32_t minimum, std::int32_t maximum)
    {
        if (value < minimum || value > maximum)
            throw GraphFileFault{Tavik::tr("%1 har en verdi som ikke kan lagres: %2.").arg(name).arg(value)};
        Field(QByteArray::number(value));
    }

    void Truth(bool value, const QString&) { Field(value ? "#TRUE#" : "#FALSE#"); }

    // A position that is no finite single-precision number is written as 0: the redraw places
    // the control again, and "Inf" would make the file unreadable.
    void Decimal(float value, const QString&)
    {
        const std::string text = NumberText(std::isfinite(value) ? value : 0.0f, 7);
        Field(QByteArray::fromStdString(text.front() == ' ' ? text.substr(1) : text));
    }

    void EndLine()
    {
        bytes_ += "\r\n";
        lineStart_ = true;
    }

    const QByteArray& Bytes() const { return bytes_; }

private:
    void Field(const QByteArray& text)
    {
        if (!lineStart_)
            bytes_ += ',';
        bytes_ += text;
        lineStart_ = false;
    }

    QByteArray bytes_;
    bool lineStart_ = true;
};

}  // namespace

QByteArray EncodeGraphFile(const GraphFile& file)
{
    FieldWriter writer;
    TransferGraphFile(writer, file);
    return writer.Bytes();
}
