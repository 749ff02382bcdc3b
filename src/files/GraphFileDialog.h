// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the save and the open dialog share: a file list with a pattern, a directory list that
// moves the process's current directory, a drive list, the name box that choosing a file in
// the list fills, and "Avbryt". The dialog is modeless and destroyed when it closes.

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the main button does with the name typed: true when it succeeded, so that the dialog
// closes; a failure is reported over the given widget.
using GraphFileAction = std::function<bool(const QString& name, QWidget* messageParent)>;

class GraphFileDialog : public QDialog {
public:
    QListWidget* FilListe = nullptr;
    QComboBox* StasjonsListe = nullptr;
    QListWidget* KatalogListe = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* AvbrytKnappen = nullptr;

    // Makes a directory the current one and shows it; a directory that cannot be entered is
    // reported and the lists stay as they were.
    void ChangeDirectory(const QString& path);
    // The file list's pattern: "*.tvk", "*.*" (every file), or several joined by ";".
    void SetPattern(const QString& pattern);

protected:
    GraphFileDialog(QWidget* parent, const QString& caption, int heightTwips, int buttonHeightTwips);

    // The name box, placed after "Filnavn:".
    QLineEdit* NameBox() const { return nameBox_; }
    // The main button at its place beside "Avbryt".
    QPushButton* MakeMainButton(const QString& caption);

private:
    void CreateDriveList();
    void ShowFiles();
    void ShowDirectories();

    QLineEdit* nameBox_ = nullptr;
    int buttonHeight_ = 0;
    QStringList patterns_;
};
