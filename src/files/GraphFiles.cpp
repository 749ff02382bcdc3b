// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFiles.h"

#include "dialogs/HenteForm.h"
#include "dialogs/LagreForm.h"
#include "files/GraphFileFields.h"
#include "files/GraphFileFormat.h"
#include "files/GraphFileStore.h"
#include "files/RecentFiles.h"
#include "platform/BusyCursor.h"
#include "platform/MessageBox.h"
#include "platform/ShowModeless.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QPointer>

#include <memory>

namespace {

template <typename Dialog>
void ShowFileDialog(Hovedvindu& main, QPointer<Dialog>& dialog, GraphFileAction action)
{
    if (!dialog)
        dialog = new Dialog(&main, std::move(action));
    ShowModeless(*dialog);
}

}  // namespace

bool SaveGraphFile(Hovedvindu& main, const QString& typedName, QWidget* messageParent)
{
    const QString name = SaveFileName(typedName);
    try {
        const BusyCursor busy;
        WriteGraphFileBytes(name, EncodeGraphFile(CollectGraphFile(main)));
        RememberRecentFile(name);
        return true;
    } catch (const GraphFileFault& fault) {
        ShowMessage(messageParent, Tavik::tr("Kan ikke lagre grafen i %1.\n\n%2").arg(ShownFileName(name), fault.message));
        return false;
    }
}

QString LoadGraphFile(Hovedvindu& main, const QString& name)
{
    GraphFile file;
    try {
        const BusyCursor busy;
        file = DecodeGraphFile(ReadGraphFileBytes(name));
    } catch (const GraphFileFault& fault) {
        return Tavik::tr("Kan ikke åpne %1.\n\n%2").arg(ShownFileName(name), fault.message);
    }
    ApplyGraphFile(main, file);
    return {};
}

bool OpenGraphFile(Hovedvindu& main, const QString& name, QWidget* messageParent)
{
    const QString refusal = LoadGraphFile(main, name);
    if (!refusal.isEmpty())
        ShowMessage(messageParent ? messageParent : &main, refusal);
    else
        RememberRecentFile(name);
    return refusal.isEmpty();
}

void ConnectGraphFiles(Hovedvindu& main)
{
    auto hente = std::make_shared<QPointer<HenteForm>>();
    auto lagre = std::make_shared<QPointer<LagreForm>>();
    QObject::connect(main.Aapne, &QAction::triggered, &main, [&main, hente] {
        ShowFileDialog(main, *hente, [&main](const QString& name, QWidget* parent) {
            return OpenGraphFile(main, name, parent);
        });
    });
    QObject::connect(main.Lagre, &QAction::triggered, &main, [&main, lagre] {
        ShowFileDialog(main, *lagre, [&main](const QString& name, QWidget* parent) {
            return SaveGraphFile(main, name, parent);
        });
    });
}
