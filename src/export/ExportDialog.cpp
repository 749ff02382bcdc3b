// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportDialog.h"

#include "export/PictureFile.h"
#include "export/TypedNumbers.h"
#include "graph/Graph.h"
#include "widgets/MessageBox.h"
#include "widgets/Mnemonics.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "print/SkriverDialog.h"
#include "window/GraphWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The combo box's items in order: item i of Format is Formats[i]. Show and ChosenFormat convert
// between index and format through this array, so the addItems order below must match it.
const std::array<PaperFormat, 3> Formats{PaperFormat::Png, PaperFormat::Svg, PaperFormat::Pdf};

// A box followed by its unit.
QWidget* WithUnit(QLineEdit* box, const QString& unit)
{
    // The row's layout has no margins, so the box and its unit line up with the form's other rows.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(new QLabel(unit));
    return row;
}

// The name with the format's extension in place of any other.
QString WithExtension(const QString& fileName, PaperFormat format)
{
    // An empty name stays empty, so that ExportButton_Click can still refuse it as no file chosen.
    if (fileName.isEmpty() || FormatOfFile(fileName) == format)
        return fileName;
    const QFileInfo info(fileName);
    // A known picture extension is replaced ("a.b.png" to Svg gives "a.b.svg"), while any other
    // name keeps all of itself and gains one ("graf.txt" gives "graf.txt.svg").
    const QString stem = FormatOfFile(fileName) ? info.completeBaseName() : info.fileName();
    return info.dir().filePath(stem + "." + ExtensionOf(format));
}

}  // namespace

// The dialog's own fields hold the choices until a file is written; window_ is kept only so that
// ExportButton_Click can read the graph and the print dialog's settings at the moment of export.
ExportDialog::ExportDialog(GraphWindow& window, QWidget* parent) : QDialog(parent), window_(window)
{
    setWindowTitle(Tavik::tr("Eksporter grafen"));
    // Only the title bar and the close button are shown, with no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    KeepMnemonics(*this);
    auto* form = new QFormLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    form->setSizeConstraint(QLayout::SetFixedSize);
    Format = new QComboBox(this);
    // Same order as Formats.
    Format->addItems({Tavik::tr("PNG-bilde (.png)"), Tavik::tr("SVG-tegning (.svg)"),
                      Tavik::tr("PDF-dokument (.pdf)")});
    form->addRow(Tavik::tr("Format:"), Format);
    Width = new QLineEdit(this);
    Height = new QLineEdit(this);
    Resolution = new QLineEdit(this);
    Width->setAccessibleName(Tavik::tr("Diagrambredde i cm"));
    Height->setAccessibleName(Tavik::tr("Diagramhøyde i cm"));
    Resolution->setAccessibleName(Tavik::tr("Oppløsning i punkter per tomme"));
    form->addRow(Tavik::tr("Diagrambredde:"), WithUnit(Width, Tavik::tr("cm")));
    form->addRow(Tavik::tr("Diagramhøyde:"), WithUnit(Height, Tavik::tr("cm")));
    form->addRow(Tavik::tr("Oppløsning:"), WithUnit(Resolution, Tavik::tr("punkter per tomme")));
    Farger = new QCheckBox(Tavik::tr("Farger"), this);
    form->addRow(QString(), Farger);
    File = new QLineEdit(this);
    File->setAccessibleName(Tavik::tr("Fil"));
    // Room for about 40 average characters of a path.
    File->setMinimumWidth(File->fontMetrics().averageCharWidth() * 40);
    Choose = new QPushButton(Tavik::tr("Velg…"), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(File);
    fileRow->addWidget(Choose);
    form->addRow(Tavik::tr("Fil:"), fileRow);
    auto* buttons = new QDialogButtonBox(this);
    // The click is connected to ExportButton_Click and not to the box's accepted signal, so the
    // dialog closes only after a file has been written.
    ExportButton = buttons->addButton(Tavik::tr("Eksporter"), QDialogButtonBox::AcceptRole);
    Cancel = buttons->addButton(Tavik::tr("Avbryt"), QDialogButtonBox::RejectRole);
    ExportButton->setDefault(true);
    form->addRow(buttons);

    // The fields are filled before the signals are connected, so setting the combo box's index
    // here does not run FormatChanged.
    Show(LastExportChoices());
    connect(Format, &QComboBox::currentIndexChanged, this, &ExportDialog::FormatChanged);
    connect(Choose, &QPushButton::clicked, this, &ExportDialog::ChooseFile);
    connect(ExportButton, &QPushButton::clicked, this, &ExportDialog::ExportButton_Click);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportDialog::Show(const ExportChoices& choices)
{
    // The combo index is the format's position in Formats.
    Format->setCurrentIndex(static_cast<int>(std::find(Formats.begin(), Formats.end(), choices.format) - Formats.begin()));
    Width->setText(QLocaleText(choices.picture.widthCm));
    Height->setText(QLocaleText(choices.picture.heightCm));
    Resolution->setText(QLocaleText(choices.picture.dotsPerInch));
    // Only a PNG uses a resolution, so the box is disabled for SVG and PDF.
    Resolution->setEnabled(choices.format == PaperFormat::Png);
    Farger->setChecked(choices.picture.colours);
    // Shown with the platform's separators, and turned back with fromNativeSeparators wherever the
    // field is read.
    File->setText(QDir::toNativeSeparators(choices.fileName));
}

PaperFormat ExportDialog::ChosenFormat() const
{
    // An index of -1 (no current item) is taken as 0, the first format.
    return Formats.at(static_cast<std::size_t>(std::max(0, Format->currentIndex())));
}

void ExportDialog::FormatChanged()
{
    Resolution->setEnabled(ChosenFormat() == PaperFormat::Png);
    // The typed name follows the new format, for example "graf.png" becomes "graf.pdf" when PDF is
    // chosen.
    File->setText(QDir::toNativeSeparators(WithExtension(QDir::fromNativeSeparators(File->text()), ChosenFormat())));
}

void ExportDialog::ChooseFile()
{
    const PaperFormat format = ChosenFormat();
    const QString current = QDir::fromNativeSeparators(File->text());
    // With an empty field, the suggestion is "graf" (translated) with the format's extension in
    // the current directory.
    const QString suggested =
        current.isEmpty() ? QDir::current().filePath(Tavik::tr("graf") + u'.' + ExtensionOf(format)) : current;
    const QString chosen = QFileDialog::getSaveFileName(
        this, Tavik::tr("Eksporter grafen"), suggested,
        Format->currentText().replace(QStringLiteral("(."), QStringLiteral("(*.")));
    // A cancelled file dialog gives an empty name, and the field is left as it was.
    if (!chosen.isEmpty())
        File->setText(QDir::toNativeSeparators(WithExtension(chosen, format)));
}

void ExportDialog::ExportButton_Click()
{
    ExportChoices choices;
    choices.format = ChosenFormat();
    // Text that is no number gives 0, which SizeFault refuses later, so the message names the
    // size.
    choices.picture.widthCm = TypedNumber(Width->text()).value_or(0.0);
    choices.picture.heightCm = TypedNumber(Height->text()).value_or(0.0);
    // An unusable resolution gives 0, below FewestDotsPerInch, so DotsFault refuses it even when
    // the format is not PNG.
    choices.picture.dotsPerInch = TypedDotsPerInch(Resolution->text());
    choices.picture.colours = Farger->isChecked();
    // Spaces around the typed name are dropped, and the name is given the chosen format's
    // extension before it is written.
    choices.fileName = WithExtension(QDir::fromNativeSeparators(File->text().trimmed()), choices.format);
    QString refusal = choices.fileName.isEmpty() ? Tavik::tr("Velg filen grafen skal lagres i.") : QString();
    const std::variant<PictureSource, QString> source = WindowPicture(window_);
    // Refusals come in this order: no file name, then the print dialog's fault, then whatever
    // WritePictureFile refuses.
    if (refusal.isEmpty())
        refusal = std::holds_alternative<QString>(source)
                      ? std::get<QString>(source)
                      : WritePictureFile(std::get<PictureSource>(source), choices.fileName, choices.picture);
    // On any refusal the dialog stays open with the fields as typed.
    if (!refusal.isEmpty()) {
        ShowMessage(this, refusal);
        return;
    }
    // The choices are kept only after a successful write, so the next dialog opens with them.
    KeepExportChoices(choices);
    accept();
}
