// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBox.h"

#include "widgets/Mnemonics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

// The width a window manager's title bar takes for the whole title: the text in the bold title
// font, and beside it the window's icon, the frame buttons and the bar's ends, each about as wide
// as the text is high.
int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int besideTheTitle = 6;
    return metrics.horizontalAdvance(title) + besideTheTitle * metrics.height();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title)
{
    if (Sink()) {
        Sink()(text, title);
        return;
    }
    MakeMessageBox(parent, text, title)->exec();
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, const QString& title)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    KeepMnemonics(*box);
    // The box sizes itself to its layout when shown and ignores a minimum width of its own: a
    // spacer in a row of its own keeps it wide enough for its title. It stands in the grid's last
    // column, the text's, so that the text keeps its place at the left.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), grid->columnCount() - 1);
    return box;
}

void InterceptMessages(MessageSink sink)
{
    Sink() = std::move(sink);
}
