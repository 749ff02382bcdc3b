// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ValueTableDialog.h"

#include "analysis/DrawnCurves.h"
#include "widgets/DialogLayout.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "graph/Graph.h"
#include "window/GraphWindow.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

ValueTableDialog::ValueTableDialog(GraphWindow& window) : QDialog(window.widget()), window_(window)
{
    MakeFixedDialog(*this, Tavik::tr("Verditabell"), 7200, 6600, CloseButton::Shown);
    MakeCaption(this, Tavik::tr("Fra"), 120, 180, 9.75);
    Fra = MakeTextBox(this, Tavik::tr("Fra"), 660, 120, 1155, 375, 9.75);
    MakeCaption(this, Tavik::tr("Til"), 2040, 180, 9.75);
    Til = MakeTextBox(this, Tavik::tr("Til"), 2520, 120, 1215, 375, 9.75);
    MakeCaption(this, Tavik::tr("Steg"), 3960, 180, 9.75);
    Steg = MakeTextBox(this, Tavik::tr("Steg"), 4560, 120, 1215, 375, 9.75);
    Kopier = MakeButton(this, Tavik::tr("Kopier"), 5880, 120, 1200, 375, 9.75);
    Message = MakeCaption(this, QString(), 120, 600, 9.75);
    Message->setFixedWidth(Twips(6960));
    Table = new QTableWidget(this);
    Table->setAccessibleName(Tavik::tr("Verditabell"));
    Table->setGeometry(TwipsRect(120, 960, 6960, 5520));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    // Any edit to Fra, Til or Steg rebuilds the table at once, refusal message included.
    for (QLineEdit* field : {Fra, Til, Steg})
        connect(field, &QLineEdit::textChanged, this, &ValueTableDialog::MakeTable);
    connect(Kopier, &QPushButton::clicked, this, &ValueTableDialog::CopyTable);
}

void ValueTableDialog::showEvent(QShowEvent* event)
{
    // The fields are filled from the graph's view only on the first show. Later shows keep
    // whatever the user typed.
    if (!fieldsGiven_) {
        fieldsGiven_ = true;
        // The blockers stop each setText from starting MakeTable with the fields only half filled.
        // A single MakeTable follows once all three are set.
        const QSignalBlocker blockFra(Fra), blockTil(Til), blockSteg(Steg);
        const GraphState& view = window_.graph().State();
        Fra->setText(QLocaleText(view.Xmin));
        Til->setText(QLocaleText(view.Xmaks));
        Steg->setText(QLocaleText(view.Xenh));
    }
    // The table is rebuilt on every show, so it follows curves that changed while the dialog was
    // hidden.
    MakeTable();
    QDialog::showEvent(event);
}

// A refusal in the message is written anew in the language now in use.
void ValueTableDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && fieldsGiven_)
        MakeTable();
}

void ValueTableDialog::MakeTable()
{
    // The table is emptied first, so after a refusal the widget shows nothing and Kopier copies an
    // empty table.
    table_ = {};
    Message->clear();
    const auto xs = TypedTableXs(Fra->text(), Til->text(), Steg->text());
    if (const QString* refusal = std::get_if<QString>(&xs)) {
        Message->setText(*refusal);
    } else {
        // The x values can be valid and the table still be refused, because MakeValueTable checks
        // the evaluation work for these curves.
        std::variant<ValueTable, QString> made = MakeValueTable(DrawnCurves(window_.plan()), std::get<std::vector<double>>(xs));
        if (const QString* refusal = std::get_if<QString>(&made))
            Message->setText(*refusal);
        else
            table_ = std::get<ValueTable>(std::move(made));
    }
    ShowTable();
}

void ValueTableDialog::ShowTable()
{
    // Old items and headers are removed before the counts are set, so the sizes come only from
    // table_.
    Table->clear();
    Table->setColumnCount(static_cast<int>(table_.headings.size()));
    Table->setRowCount(static_cast<int>(table_.rows.size()));
    Table->setHorizontalHeaderLabels(QStringList(table_.headings.begin(), table_.headings.end()));
    for (std::size_t r = 0; r < table_.rows.size(); ++r)
        for (std::size_t c = 0; c < table_.rows[r].size(); ++c)
            Table->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(table_.rows[r][c]));
    Table->resizeColumnsToContents();
}

void ValueTableDialog::CopyTable()
{
    // The clipboard takes ownership of the data. Plain text with tabs and HTML are set together,
    // so the program pasted into picks the form it can use.
    auto* data = new QMimeData;
    data->setText(TableText(table_));
    data->setHtml(TableHtml(table_));
    QGuiApplication::clipboard()->setMimeData(data);
}
