// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of what a pupil does in a random session. Each action works the real main window
// through its menus, dialogs and mouse, and says in a line what it did, so that a failing
// session can be read and played again. A feature that lands adds its actions to the table.

#include "Pupil.h"

#include <QString>

#include <functional>
#include <vector>

class TavikWindow;

// The window played on, the pupil and the folder the session's files go to (the current
// directory during the session, so that names typed in the file dialogs land there).
struct SessionPlace {
    TavikWindow& window;
    Pupil& pupil;
    QString folder;
};

struct SessionAction {
    const char* name;
    int weight;  // how often it is chosen, relative to the others
    std::function<QString(SessionPlace&)> play;
};

const std::vector<SessionAction>& SessionActions();
