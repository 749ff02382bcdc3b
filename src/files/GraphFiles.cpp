// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFiles.h"

#include "dialogs/FInput.h"
#include "dialogs/HenteForm.h"
#include "dialogs/LagreForm.h"
#include "files/GraphFileFields.h"
#include "files/GraphFileFormat.h"
#include "files/GraphFileStore.h"
#include "files/RecentFiles.h"
#include "files/UndrawableFunctions.h"
#include "platform/BusyCursor.h"
#include "platform/MessageBox.h"
#include "platform/ShowModeless.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QPointer>
#include <QTextStream>

#include <array>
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

QStringList UndrawableFunctions(Hovedvindu& main)
{
    std::array<FunctionSlot, 3> functions;
    for (std::size_t k = 0; k < functions.size(); ++k)
        functions[k] = main.fInput().Slot(static_cast<int>(k));
    return UndrawableFunctions(functions, main);
}

bool EveryFunctionDrawable(Hovedvindu& main, const QString& name)
{
    const QStringList undrawable = UndrawableFunctions(main);
    for (QString message : undrawable)
        QTextStream(stderr) << Tavik::tr("Kan ikke regne ut en funksjon i %1: %2")
                                   .arg(ShownFileName(name), message.replace(u'\n', QStringLiteral(": ")))
                            << '\n';
    return undrawable.isEmpty();
}

bool OpenGraphFile(Hovedvindu& main, const QString& name, QWidget* messageParent)
{
    QWidget* parent = messageParent ? messageParent : &main;
    const QString refusal = LoadGraphFile(main, name);
    if (!refusal.isEmpty()) {
        ShowMessage(parent, refusal);
        return false;
    }
    RememberRecentFile(name);
    if (const QStringList undrawable = UndrawableFunctions(main); !undrawable.isEmpty())
        ShowMessage(parent, Tavik::tr("Grafen er åpnet, men Tavik kan ikke regne ut alle funksjonene i den. Teksten "
                                      "er beholdt, så du kan rette den i funksjonsvinduet.\n\n%1")
                                .arg(undrawable.join(QStringLiteral("\n\n"))));
    return true;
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
