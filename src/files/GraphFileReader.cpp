// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileFormat.h"
#include "files/GraphFileLayout.h"
#include "files/Windows1252.h"
#include "platform/Conversions.h"
#include "platform/Translation.h"

#include <QList>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// One axis line, three slot lines, ten point lines, one size line and one exercise line.
constexpr int LineCount = 16;

// quoted tells "" (an empty text) from an empty unquoted field. Text needs a quoted token; Whole,
// Truth and Decimal need an unquoted one.
struct Token {
    QByteArray text;
    bool quoted = false;
};

// A field's text for a message, cut short.
QString Shown(const QByteArray& text)
{
    // The cut is made in bytes before decoding. Windows-1252 has one byte per character, so no
    // character is split. A 30-byte field shows its first 24 characters and "…".
    constexpr qsizetype shortest = 24;
    const QString shown = FromWindows1252(text.left(shortest));
    return text.size() > shortest ? shown + QStringLiteral("…") : shown;
}

QString LineFault(int line, const QString& what)
{
    return Tavik::tr("Linje %1 %2").arg(line).arg(what);
}

// The text of a graph file saved as UTF-8 by an editor, known by a byte order mark or by the
// UTF-8 form of "÷" (which Windows-1252 would read as "Ã·") in bytes that are sound UTF-8
// throughout; nothing for any other file, which is Windows-1252.
std::optional<QString> Utf8TextOf(const QByteArray& bytes)
{
    // Bytes that do not decode cleanly as UTF-8 give nothing, so they are read as Windows-1252
    // even when a mark was present.
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    if (!bytes.startsWith(byteOrderMark) && !bytes.contains("\xC3\xB7"))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The file's Windows-1252 bytes: a file saved as UTF-8 has its text in Windows-1252, line ends
// kept. Such a text must not itself read as UTF-8 again ("Ã·" alone would become "÷"), or the
// file Tavik writes would not open as what it saved.
QByteArray AsWindows1252(const QByteArray& bytes)
{
    // Files that are not taken as UTF-8 pass through unchanged.
    const std::optional<QString> text = Utf8TextOf(bytes);
    if (!text)
        return bytes;
    QByteArray converted;
    qsizetype start = 0;
    // The loop runs to at == size so the text after the last line end is flushed too. For "a\r\nb"
    // the pieces are "a", "" and "b", with CR and LF put back as single bytes after the first two.
    for (qsizetype at = 0; at <= text->size(); ++at) {
        const bool lineEnd = at < text->size() && ((*text)[at] == u'\r' || (*text)[at] == u'\n');
        if (at < text->size() && !lineEnd)
            continue;
        const QString piece = text->mid(start, at - start);
        if (const QString unencodable = FirstUnencodable(piece); !unencodable.isEmpty())
            throw GraphFileFault{
                Tavik::tr("Filen er lagret som UTF-8, og tegnet «%1» kan ikke stå i en graffil.").arg(unencodable)};
        converted += ToWindows1252(piece);
        if (lineEnd)
            converted += static_cast<char>((*text)[at].unicode());
        start = at + 1;
    }
    if (Utf8TextOf(converted))
        throw GraphFileFault{Tavik::tr("Filen er lagret som UTF-8 med tegn som ikke kan lagres entydig i en graffil.")};
    return converted;
}

// Runs on the converted bytes, so a UTF-8 file is measured and checked as the Windows-1252 bytes
// it became.
void CheckBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        throw GraphFileFault{Tavik::tr("Filen er tom.")};
    if (bytes.size() > MaxGraphFileBytes)
        throw GraphFileFault{Tavik::tr("Filen er for stor til å være en graffil.")};
    for (char byte : bytes)
        if (byte != '\r' && byte != '\n' && !IsWindows1252Text(byte))
            throw GraphFileFault{Tavik::tr("Filen inneholder tegn som ikke hører hjemme i en graffil.")};
}

// The lines without their ends; a line ends in CR LF (a bare LF is taken too), and the last
// line end may be missing.
QList<QByteArray> SplitLines(const QByteArray& bytes)
{
    // Only one empty tail is dropped. A file ending in "\r\n\r\n" has a 17th, empty line and is
    // refused by the count below.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        // After the CR of CR LF is chopped, any CR still in the line is a bare CR line break.
        if (lines[i].endsWith('\r'))
            lines[i].chop(1);
        if (lines[i].contains('\r'))
            throw GraphFileFault{LineFault(i + 1, Tavik::tr("har et linjeskift midt i."))};
    }
    if (lines.size() != LineCount)
        throw GraphFileFault{
            Tavik::tr("Filen har %1 linjer, men en graffil har %2.").arg(lines.size()).arg(LineCount)};
    return lines;
}

// Only spaces are trimmed; a tab stays part of the field and fails its form check.
QByteArray TrimBlanks(QByteArray text)
{
    while (text.startsWith(' '))
        text.remove(0, 1);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// A text field runs from its opening quote to the next quote, commas included; any other field
// runs to the next comma.
QList<Token> SplitFields(const QByteArray& line, int lineNumber)
{
    // An empty line gives one empty unquoted token. A trailing comma gives an extra empty token:
    // "a," splits into "a" and "". That extra field is then refused by EndLine or by the field's
    // own check.
    QList<Token> tokens;
    qsizetype at = 0;
    while (true) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        Token token;
        qsizetype end = 0;
        if (at < line.size() && line[at] == '"') {
            const qsizetype close = line.indexOf('"', at + 1);
            if (close < 0)
                throw GraphFileFault{LineFault(lineNumber, Tavik::tr("har en tekst uten avsluttende \"."))};
            token = {line.mid(at + 1, close - at - 1), true};
            end = close + 1;
            while (end < line.size() && line[end] == ' ')
                ++end;
            // After a closing quote only spaces may come before the comma, so "\"ab\"x" is refused
            // rather than read as two fields.
            if (end < line.size() && line[end] != ',')
                throw GraphFileFault{LineFault(lineNumber, Tavik::tr("har tegn etter en tekst i \"."))};
        } else {
            end = line.indexOf(',', at);
            if (end < 0)
                end = line.size();
            token = {TrimBlanks(line.mid(at, end - at)), false};
        }
        tokens.append(token);
        if (end >= line.size())
            return tokens;
        at = end + 1;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

qsizetype SkipDigits(const QByteArray& text, qsizetype at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// "-" and digits only.
bool IsWholeForm(const QByteArray& text)
{
    const qsizetype start = text.startsWith('-') ? 1 : 0;
    return text.size() > start && SkipDigits(text, start) == text.size();
}

// Optional "-", digits with an optional "." (a digit on at least one side), optional exponent.
bool IsDecimalForm(const QByteArray& text)
{
    const qsizetype start = text.startsWith('-') ? 1 : 0;
    qsizetype end = SkipDigits(text, start);
    const bool point = end < text.size() && text[end] == '.';
    if (point)
        end = SkipDigits(text, end + 1);
    if (end - start - (point ? 1 : 0) == 0)
        return false;
    if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        end = SkipDigits(text, exponent);
        if (end == exponent)
            return false;
    }
    return end == text.size();
}

// Reads the current line's tokens in order and splits the next line only when EndLine is called.
// It keeps a reference to lines, which must outlive it. SplitLines guarantees 16 lines, so
// lines_[0] exists.
class FieldReader {
public:
    explicit FieldReader(const QList<QByteArray>& lines)
        : lines_(lines)
    {
        tokens_ = SplitFields(lines_[0], 1);
    }

    void Text(QString& text, const QString& name)
    {
        const Token& token = Next(name);
        if (!token.quoted)
            Refuse(name, Tavik::tr("en tekst i \""), token);
        // In Windows-1252 the byte count equals the character count, so this is the same limit the
        // writer applies to the text's length.
        if (token.text.size() > MaxGraphFileText)
            throw GraphFileFault{Where(name) + Tavik::tr(": teksten er for lang.")};
        text = FromWindows1252(token.text);
    }

    void Whole(std::int32_t& value, const QString& name, std::int32_t minimum, std::int32_t maximum)
    {
        const Token& token = Next(name);
        const QString expected = Tavik::tr("et heltall fra %1 til %2").arg(minimum).arg(maximum);
        long long number = 0;
        if (token.quoted || !IsWholeForm(token.text))
            Refuse(name, expected, token);
        // IsWholeForm bounds only the form. A number too long for long long makes from_chars
        // report an error, and it is refused like one out of range.
        const auto [end, fault] = std::from_chars(token.text.cbegin(), token.text.cend(), number);
        if (fault != std::errc() || end != token.text.cend() || number < minimum || number > maximum)
            Refuse(name, expected, token);
        value = static_cast<std::int32_t>(number);
    }

    void Truth(bool& value, const QString& name)
    {
        const Token& token = Next(name);
        // The match is exact and case-sensitive: "#true#" is refused.
        if (token.quoted || (token.text != "#TRUE#" && token.text != "#FALSE#"))
            Refuse(name, Tavik::tr("#TRUE# eller #FALSE#"), token);
        value = token.text == "#TRUE#";
    }

    void Decimal(float& value, const QString& name)
    {
        const Token& token = Next(name);
        if (token.quoted || !IsDecimalForm(token.text))
            Refuse(name, Tavik::tr("et desimaltall"), token);
        double number = 0;
        try {
            number = LeadingNumber(token.text.toStdString());
        } catch (const ConversionFault&) {
            number = std::numeric_limits<double>::infinity();
        }
        // The negated test also refuses NaN, which fails every comparison. 1e39 exceeds the float
        // maximum (about 3.4e38) and is refused instead of becoming infinity.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
            Refuse(name, Tavik::tr("et desimaltall av rimelig størrelse"), token);
        value = static_cast<float>(number);
    }

    void EndLine()
    {
        if (field_ < tokens_.size())
            throw GraphFileFault{LineFault(line_ + 1, Tavik::tr("har flere felt enn en graffil har."))};
        ++line_;
        field_ = 0;
        if (line_ < lines_.size())
            tokens_ = SplitFields(lines_[line_], line_ + 1);
    }

private:
    const Token& Next(const QString& name)
    {
        if (field_ >= tokens_.size())
            throw GraphFileFault{LineFault(line_ + 1, Tavik::tr("slutter før feltet %1.").arg(name))};
        // Since field_ is advanced here, Where reports the field just taken with its 1-based
        // position.
        return tokens_[field_++];
    }

    QString Where(const QString& name) const
    {
        return Tavik::tr("Linje %1, felt %2 (%3)").arg(line_ + 1).arg(field_).arg(name);
    }

    [[noreturn]] void Refuse(const QString& name, const QString& expected, const Token& token) const
    {
        const QString found = token.quoted ? QStringLiteral("\"%1\"").arg(Shown(token.text)) : Shown(token.text);
        throw GraphFileFault{Where(name) + Tavik::tr(": ventet %1, fant «%2».").arg(expected, found)};
    }

    const QList<QByteArray>& lines_;
    QList<Token> tokens_;
    int line_ = 0;
    qsizetype field_ = 0;
};

}  // namespace

// Converting first lets every later check see Windows-1252 bytes. The record is built locally, so
// a GraphFileFault at any field leaves the caller's data untouched.
GraphFile DecodeGraphFile(const QByteArray& fileBytes)
{
    const QByteArray bytes = AsWindows1252(fileBytes);
    CheckBytes(bytes);
    const QList<QByteArray> lines = SplitLines(bytes);
    GraphFile file;
    FieldReader reader(lines);
    TransferGraphFile(reader, file);
    return file;
}
