// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question before unsaved work is thrown away.

class GraphWindow;

// True when the graph's work may go: it is unchanged, or the user saved it or chose not to. Asks
// "Vil du lagre endringene i «navn»?" with "Lagre", "Ikke lagre" and "Avbryt" (Escape); "Lagre"
// goes on only when the graph was written.
bool MayDiscardChanges(GraphWindow& window);
