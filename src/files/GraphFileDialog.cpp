// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileDialog.h"

#include "widgets/DialogLayout.h"
#include "widgets/MessageBox.h"
#include "platform/Translation.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

namespace {

// Font size in points for every control; the other lengths here are in twips.
constexpr double Points = 9.75;
constexpr int DialogWidth = 4800;
constexpr int ButtonTop = 2820;

QListWidget* MakeList(QWidget* parent, int left, int top, int width, int height)
{
    auto* list = new QListWidget(parent);
    list->setFont(DialogFont(Points));
    list->setGeometry(TwipsRect(left, top, width, height));
    return list;
}

// Every folder from the root down to the current one.
QStringList PathFromRoot(QDir dir)
{
    QStringList chain{dir.absolutePath()};
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    return chain;
}

QString FolderName(const QString& path)
{
    const QString name = QDir(path).dirName();
    // A root has no usable folder name, so its whole path is shown, in native separators.
    return name.isEmpty() || QDir(path).isRoot() ? QDir::toNativeSeparators(path) : name;
}

}  // namespace

GraphFileDialog::GraphFileDialog(QWidget* parent, const QString& caption, int heightTwips, int buttonHeightTwips)
    : QDialog(parent), buttonHeight_(buttonHeightTwips)
{
    // The dialog deletes itself when closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    MakeFixedDialog(*this, caption, DialogWidth, heightTwips, CloseButton::Shown);
    FilListe = MakeList(this, 120, 100, 1935, 2040);
    CreateDriveList();
    KatalogListe = MakeList(this, 2200, 690, 2415, 1440);
    Label1 = MakeCaption(this, Tavik::tr("Filnavn:"), 165, 2355, Points);
    nameBox_ = MakeTextBox(this, Tavik::tr("Filnavn"), 960, 2320, 3680, 375, Points);
    AvbrytKnappen = MakeButton(this, Tavik::tr("Avbryt"), 2350, ButtonTop, 1095, buttonHeight_, Points);
    // Avbryt only closes, and with WA_DeleteOnClose that also deletes the dialog.
    connect(AvbrytKnappen, &QPushButton::clicked, this, &QWidget::close);
    // The name box takes a file the pupil chooses: by a click (also on the file chosen before),
    // a double click or Enter, or a move with the arrow keys, which selects the file it comes to.
    // Focus coming to the list makes its first file current without selecting it, and so leaves
    // a typed name alone.
    const auto takeName = [this](QListWidgetItem* item) {
        if (item)
            nameBox_->setText(item->text());
    };
    connect(FilListe, &QListWidget::itemClicked, this, takeName);
    connect(FilListe, &QListWidget::itemActivated, this, takeName);
    // selectedItems is empty when the selection is cleared, and then the name box is left alone.
    connect(FilListe, &QListWidget::itemSelectionChanged, this, [this, takeName] {
        const QList<QListWidgetItem*> chosen = FilListe->selectedItems();
        if (!chosen.isEmpty())
            takeName(chosen.front());
    });
    // Each directory item carries its absolute path under Qt::UserRole, set in ShowDirectories; a
    // double click or Enter moves there.
    connect(KatalogListe, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChangeDirectory(item->data(Qt::UserRole).toString()); });
    // SetPattern fills the file list, so it must come after the lists exist; ShowDirectories fills
    // the directory list from the current directory.
    SetPattern(QStringLiteral("*.tvk"));
    ShowDirectories();
    // A name is typed more often than chosen.
    nameBox_->setFocus();
}

QPushButton* GraphFileDialog::MakeMainButton(const QString& caption)
{
    // Needs nameBox_, which the constructor has already made; the x of 3560 puts it beside Avbryt
    // at 2350.
    QPushButton* button = MakeButton(this, caption, 3560, ButtonTop, 1095, buttonHeight_, Points);
    // Enter in the name box presses the main button, as in any file dialog.
    connect(nameBox_, &QLineEdit::returnPressed, button, &QPushButton::click);
    return button;
}

void GraphFileDialog::CreateDriveList()
{
    StasjonsListe = new QComboBox(this);
    StasjonsListe->setFont(DialogFont(Points));
    StasjonsListe->setGeometry(TwipsRect(2200, 120, 2415, 315));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            StasjonsListe->addItem(QDir::toNativeSeparators(volume.rootPath()));
    const QString current = QDir::toNativeSeparators(QStorageInfo(QDir::currentPath()).rootPath());
    // findText gives -1 when the current root is not listed, and setCurrentIndex(-1) then leaves
    // no drive shown as current.
    StasjonsListe->setCurrentIndex(StasjonsListe->findText(current));
}

void GraphFileDialog::ChangeDirectory(const QString& path)
{
    // setCurrent changes the whole process's current directory, which both lists then read, so
    // they are redrawn only after it succeeds; on failure nothing changes.
    if (!QDir(path).isReadable() || !QDir::setCurrent(path)) {
        ShowMessage(this, Tavik::tr("Mappen %1 kan ikke åpnes.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    ShowDirectories();
    ShowFiles();
}

void GraphFileDialog::SetPattern(const QString& pattern)
{
    patterns_.clear();
    // Empty parts are skipped and each part is trimmed: '*.tvk; *.*' becomes '*.tvk' and '*'. An
    // empty pattern leaves the list empty.
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        // "*.*" means every file, also those without a dot in the name.
        patterns_ << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
    }
    ShowFiles();
}

void GraphFileDialog::ShowFiles()
{
    // Signals are blocked while the list is emptied and refilled, so the handlers that fill the
    // name box see none of it.
    const QSignalBlocker quiet(FilListe);
    FilListe->clear();
    if (patterns_.isEmpty())
        return;
    FilListe->addItems(QDir::current().entryList(patterns_, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void GraphFileDialog::ShowDirectories()
{
    KatalogListe->clear();
    const QDir current = QDir::current();
    const QStringList chain = PathFromRoot(current);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain from the root is shown open, indented two spaces per level, with the current
    // directory's row made current; its subfolders follow closed, one level deeper. For /home/a:
    // '/', '  home', '    a', then '      b' for a subfolder b.
    for (int depth = 0; depth < chain.size(); ++depth) {
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + FolderName(chain[depth]));
        item->setData(Qt::UserRole, chain[depth]);
        KatalogListe->addItem(item);
    }
    KatalogListe->setCurrentRow(static_cast<int>(chain.size()) - 1);
    const QString indent(chain.size() * 2, QLatin1Char(' '));
    for (const QString& name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(closed, indent + name);
        item->setData(Qt::UserRole, current.absoluteFilePath(name));
        KatalogListe->addItem(item);
    }
}
