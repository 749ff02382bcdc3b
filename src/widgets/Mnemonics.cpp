// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// The place of the mark's letter in a caption, if it has one ("&&" is an ampersand, no mark).
std::optional<qsizetype> MarkedLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return i + 1;
        ++i;
    }
    return std::nullopt;
}

bool CanMark(QChar c)
{
    return c.isLetterOrNumber();
}

// The different letters of a caption that a mark may stand under.
QSet<QChar> Letters(const QString& caption)
{
    QSet<QChar> letters;
    for (const QChar c : caption)
        if (CanMark(c))
            letters.insert(c.toLower());
    return letters;
}

// The letter to mark in the caption: the first free first letter of a word, else the first free letter.
std::optional<qsizetype> FreeLetter(const QString& caption, const QSet<QChar>& taken)
{
    const auto free = [&](qsizetype i) { return CanMark(caption[i]) && !taken.contains(caption[i].toLower()); };
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || !CanMark(caption[i - 1])) && free(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (free(i))
            return i;
    return std::nullopt;
}

// The letters the window's captions have marked already: buttons, labels and group frames.
QSet<QChar> TakenLetters(const QWidget& window)
{
    QSet<QChar> taken;
    const auto take = [&taken](const QString& caption) {
        if (const auto i = MarkedLetter(caption))
            taken.insert(caption[*i].toLower());
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            take(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            take(label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            take(group->title());
    }
    return taken;
}

class MnemonicKeeper : public QObject {
public:
    explicit MnemonicKeeper(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange)
            GiveMnemonics(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void GiveMnemonics(QWidget& window)
{
    QSet<QChar> taken = TakenLetters(window);
    // The captions with the fewest letters choose first, so that three "Rad" still find three.
    QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    std::stable_sort(buttons.begin(), buttons.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        return Letters(a->text()).size() < Letters(b->text()).size();
    });
    for (QAbstractButton* button : buttons) {
        QString caption = button->text();
        if (caption.isEmpty() || MarkedLetter(caption))
            continue;
        if (const auto i = FreeLetter(caption, taken)) {
            taken.insert(caption[*i].toLower());
            button->setText(caption.insert(*i, QLatin1Char('&')));
        }
    }
}

void KeepMnemonics(QWidget& window)
{
    new MnemonicKeeper(window);
}

QString WithoutMnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}
