// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A translation counts as finished unless it carries a type attribute, such as the "unfinished"
// that Qt Linguist writes.
struct Entry {
    QString source;
    QString translation;
    bool finished = true;
};

// Walks every start element in order. A message element starts a new entry, and the source and
// translation elements that follow fill in that last entry.
std::vector<Entry> ReadEntries(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("message"))
            entries.emplace_back();
        else if (xml.name() == QStringLiteral("source"))
            entries.back().source = xml.readElementText();
        else if (xml.name() == QStringLiteral("translation")) {
            // The attribute is read first, because readElementText moves the reader past the
            // element.
            entries.back().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            entries.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// Nynorsk comes first, and NoTwoTextsShareAWording takes its sources as the full list of Bokmål
// texts.
const QStringList TranslationFiles{QStringLiteral("tavik_nn.ts"), QStringLiteral("tavik_en.ts")};

QString Path(const QString& name)
{
    // TAVIK_TRANSLATIONS is a macro giving the folder the .ts files are read from.
    return QDir(QStringLiteral(TAVIK_TRANSLATIONS)).filePath(name);
}

// The placeholders are sorted, so a translation may reorder them: "%2 av %1" and "%1 of %2" both
// give "%1 %2". Only one digit is matched, so "%10" counts as "%1".
std::string Placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// The blanks and line breaks a text starts and ends with: the program joins texts to others.
std::pair<std::string, std::string> Edges(const QString& text)
{
    // Both patterns always match, possibly the empty string, so a text without edge blanks gives
    // an empty pair.
    const auto head = QRegularExpression(QStringLiteral("^\\s*")).match(text).captured();
    const auto tail = QRegularExpression(QStringLiteral("\\s*$")).match(text).captured();
    return {head.toStdString(), tail.toStdString()};
}

TEST(TranslationFilesTest, EveryTextIsTranslatedWithItsPlaceholdersAndEdges)
{
    for (const QString& name : TranslationFiles) {
        const std::vector<Entry> entries = ReadEntries(Path(name));
        ASSERT_FALSE(entries.empty()) << name.toStdString();
        for (const Entry& e : entries) {
            const std::string where = name.toStdString() + ": " + e.source.toStdString();
            EXPECT_TRUE(e.finished && !e.translation.isEmpty()) << where;
            EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source)) << where;
            EXPECT_EQ(Edges(e.translation), Edges(e.source)) << where;
            // Line breaks inside the text must also match in number, not only those at the edges.
            EXPECT_EQ(e.translation.count(QLatin1Char('\n')), e.source.count(QLatin1Char('\n'))) << where;
        }
    }
}

// A caption on the screen is turned into the new language by the Bokmål it came from, so no
// text may be both the Bokmål or a translation of one text and a translation of another.
TEST(TranslationFilesTest, NoTwoTextsShareAWording)
{
    // Maps each wording seen so far to the Bokmål source it stands for. It is seeded with every
    // source standing for itself.
    QHash<QString, QString> sourceOf;
    const std::vector<Entry> nynorsk = ReadEntries(Path(TranslationFiles[0]));
    for (const Entry& e : nynorsk)
        sourceOf.insert(e.source, e.source);
    for (const QString& name : TranslationFiles)
        for (const Entry& e : ReadEntries(Path(name))) {
            // A wording not seen yet defaults to its own source, so it passes. A translation equal
            // to its own source also passes. A translation equal to another text's source or
            // translation fails.
            const QString earlier = sourceOf.value(e.translation, e.source);
            EXPECT_EQ(earlier.toStdString(), e.source.toStdString())
                << name.toStdString() << ": «" << e.translation.toStdString() << "» stands for both «"
                << earlier.toStdString() << "» and «" << e.source.toStdString() << "»";
            // Recorded after the check, so entries later in this file and in the English file are
            // compared against it too.
            sourceOf.insert(e.translation, e.source);
        }
}

}  // namespace
