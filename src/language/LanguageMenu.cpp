// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageMenu.h"

#include "language/LanguageChoice.h"
#include "platform/Translation.h"
#include "window/GraphWindow.h"
#include "window/MenuItems.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <utility>

void ConnectLanguageMenu(GraphWindow& window)
{
    QMenu* menu = window.AddSubmenu(MenuName::Innstillinger, Tavik::tr("Språk"));
    // The group is owned by the menu and makes the three checkable items exclusive, so checking
    // one clears the others.
    auto* group = new QActionGroup(menu);
    const std::pair<Language, QString> choices[] = {{Language::Bokmaal, QStringLiteral("Bokmål")},
                                                    {Language::Nynorsk, QStringLiteral("Nynorsk")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : choices) {
        QAction* item = AddMenuItem(menu, name, {}, true);
        group->addAction(item);
        // The check is taken from the language in use when the menu is built.
        item->setChecked(language == LanguageInUse());
        // The language is captured by value for each item. The window's widget is the context, so
        // the connection ends when that widget is destroyed.
        QObject::connect(item, &QAction::triggered, window.widget(), [chosen = language] { ChooseLanguage(chosen); });
    }
}
