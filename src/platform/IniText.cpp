// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniText.h"

#include <QStringList>

#include <map>

namespace {

const QString General = QStringLiteral("General");

bool IsHexDigit(QChar c)
{
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The control characters with an escape of their own: "\\n" for a line break ...
struct NamedEscape {
    char16_t character;
    char16_t name;
};
constexpr NamedEscape NamedEscapes[] = {{u'\a', u'a'}, {u'\b', u'b'}, {u'\f', u'f'}, {u'\n', u'n'},
                                        {u'\r', u'r'}, {u'\t', u't'}, {u'\v', u'v'}};

// Searches by either member through a member pointer: by character when writing, by name when
// reading. Returns null when no named escape matches.
const NamedEscape* EscapeOf(QChar c, char16_t NamedEscape::*by)
{
    for (const NamedEscape& escape : NamedEscapes)
        if (escape.*by == c.unicode())
            return &escape;
    return nullptr;
}

// A text as QSettings writes it: backslash escapes for quotes, backslashes and control
// characters, in quotes when it holds a separator or a blank at either end, and a leading "@"
// doubled. A hex escape takes every hex digit after it, so a hex digit right after one is
// escaped too.
QString Escaped(const QString& text)
{
    // A leading "@" is doubled ("@x" becomes "@@x"), so that reading does not take the text for a
    // marked value.
    QString escaped = text.startsWith(u'@') ? QStringLiteral("@") : QString();
    // Blanks at either end are quoted, because outside quotes they would be dropped on reading.
    bool needsQuotes = text.startsWith(u' ') || text.endsWith(u' ');
    bool afterHexEscape = false;
    for (const QChar c : text) {
        needsQuotes = needsQuotes || c == u';' || c == u',' || c == u'=';
        const NamedEscape* named = EscapeOf(c, &NamedEscape::character);
        // For example, the character 0x01 followed by "a" is written as "\x1\x61", because "\x1a"
        // would read back as a single character.
        const bool hex = !named && (c.unicode() < 0x20 || c.unicode() == 0x7F || (afterHexEscape && IsHexDigit(c)));
        if (c == u'"' || c == u'\\')
            escaped += u'\\' + QString(c);
        else if (named)
            escaped += u'\\' + QString(QChar(named->name));
        else if (hex)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 0, 16);
        else
            escaped += c;
        afterHexEscape = hex;
    }
    return needsQuotes ? u'"' + escaped + u'"' : escaped;
}

QString ValueText(const QVariant& value)
{
    // Any value that is not a QStringList is written as its toString text.
    if (value.typeId() != QMetaType::QStringList)
        return Escaped(value.toString());
    const QStringList items = value.toStringList();
    // An empty list is written as "@Invalid()". Reading turns that into an invalid value and drops
    // the key.
    if (items.isEmpty())
        return QStringLiteral("@Invalid()");
    QStringList escaped;
    for (const QString& item : items)
        escaped << Escaped(item);
    // Items are joined by ", ". The blank after each comma counts as a leading blank on reading
    // and is skipped.
    return escaped.join(QStringLiteral(", "));
}

// Reads one value: items split at commas outside quotes, blanks around them dropped, escapes
// undone; a semicolon outside quotes begins a comment.
class ValueReader {
public:
    explicit ValueReader(const QString& text) : text_(text) {}

    // For example, `a, "b c" ;x` gives the list ["a", "b c"]: the blank after the comma is
    // skipped, the quoted blank is kept, and the blank before the semicolon is cut.
    QVariant Read()
    {
        QStringList items;
        bool list = false;
        bool quoted = false;
        for (at_ = 0; at_ < text_.size(); ++at_) {
            const QChar c = text_[at_];
            if (c == u'"') {
                quoted = !quoted;
                // Moving kept_ to the quote keeps blanks inside quotes at the item's end, and lets
                // `""` read as an empty text.
                kept_ = item_.size();
            } else if (c == u'\\') {
                Unescape();
            } else if (!quoted && c == u',') {
                items << Item();
                list = true;
            } else if (!quoted && c == u';') {
                break;
            } else if (quoted || !c.isSpace() || !item_.isEmpty()) {
                item_ += c;
                if (quoted || !c.isSpace())
                    kept_ = item_.size();
            }
        }
        items << Item();
        if (list)
            return Unmarked(items);
        // Without a comma outside quotes, the value is a single text.
        return Unmarked(items.front());
    }

private:
    QString Item()
    {
        // The item is cut to its length without trailing unquoted blanks, and the state is reset
        // for the next item.
        item_.truncate(kept_);
        QString item = item_;
        item_.clear();
        kept_ = 0;
        return item;
    }

    void Unescape()
    {
        // A backslash that ends the text is dropped.
        if (at_ + 1 >= text_.size())
            return;
        const QChar c = text_[++at_];
        // A hex escape takes every hex digit that follows, as Escaped expects; "\x41" gives 'A'.
        // The value wraps within 16 bits.
        if (c == u'x') {
            char16_t code = 0;
            while (at_ + 1 < text_.size() && IsHexDigit(text_[at_ + 1]))
                code = static_cast<char16_t>(code * 16 + QString(text_[++at_]).toUInt(nullptr, 16));
            item_ += QChar(code);
        } else if (c >= u'0' && c <= u'7') {
            char16_t code = static_cast<char16_t>(c.unicode() - u'0');
            while (at_ + 1 < text_.size() && text_[at_ + 1] >= u'0' && text_[at_ + 1] <= u'7')
                code = static_cast<char16_t>(code * 8 + (text_[++at_].unicode() - u'0'));
            item_ += QChar(code);
        } else if (const NamedEscape* named = EscapeOf(c, &NamedEscape::name)) {
            item_ += QChar(named->character);
        } else {
            item_ += c;
        }
        // Escaped characters, blanks included, always count as kept at the item's end.
        kept_ = item_.size();
    }

    // QSettings marks other kinds of value with a leading "@", and doubles a text's own.
    static QVariant Unmarked(const QString& item)
    {
        // "@@" loses one "@". Any other "@" item, such as "@Variant(...)", becomes an invalid
        // value.
        if (!item.startsWith(u'@'))
            return item;
        if (item.startsWith(QStringLiteral("@@")))
            return item.mid(1);
        return {};
    }

    static QVariant Unmarked(const QStringList& items)
    {
        QStringList texts;
        for (const QString& item : items)
            texts << Unmarked(item).toString();
        return texts;
    }

    // A reference: the text must outlive the reader. ReadIniText keeps valueText alive while Read
    // runs.
    const QString& text_;
    qsizetype at_ = 0;
    QString item_;
    qsizetype kept_ = 0;  // the item's length without blanks at its end outside quotes
};

}  // namespace

QByteArray IniText(const QVariantMap& values)
{
    // A std::map, so sections come out sorted by name.
    std::map<QString, QStringList> sections;
    for (auto value = values.begin(); value != values.end(); ++value) {
        // Only the first slash separates the section. Later slashes become backslashes, so "a/b/c"
        // is written as "b\c" under "[a]".
        const qsizetype slash = value.key().indexOf(u'/');
        const QString section = slash < 0 ? General : value.key().left(slash);
        const QString key = slash < 0 ? value.key() : value.key().mid(slash + 1).replace(u'/', u'\\');
        sections[section] << key + u'=' + ValueText(value.value());
    }
    QString text;
    // A blank line goes between sections, but none goes before the first.
    const auto write = [&text](const QString& section, const QStringList& lines) {
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + u'[' + section + QStringLiteral("]\n");
        for (const QString& line : lines)
            text += line + u'\n';
    };
    // [General] is written first, then the other sections in alphabetical order.
    if (const auto general = sections.find(General); general != sections.end())
        write(General, general->second);
    for (const auto& [section, lines] : sections)
        if (section != General)
            write(section, lines);
    return text.toUtf8();
}

QVariantMap ReadIniText(const QByteArray& text)
{
    QVariantMap values;
    QString section;
    for (const QByteArray& rawLine : text.split('\n')) {
        // Each line is trimmed. Empty lines and lines starting with ";" or "#" are skipped.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            // "[General]" maps back to keys without a group.
            if (section == General)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" and lines with an empty key are skipped.
        if (equals <= 0)
            continue;
        // Backslashes in the key turn back into slashes, which undoes what IniText does.
        const QString key = line.left(equals).trimmed().replace(u'\\', u'/');
        const QString valueText = line.mid(equals + 1);
        const QVariant value = ValueReader(valueText).Read();
        // Invalid values, from marked items, are left out.
        if (value.isValid())
            values.insert(section.isEmpty() ? key : section + u'/' + key, value);
    }
    return values;
}
