// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one redraw and what it draws, and what the dialogs may ask of the window that shows the graph.

// What a redraw draws after the axes: everything, only the curves, only the points, or nothing more.
enum class Hva { alt, funksjoner, punkter, aksene };

// The window that shows the graph, as the dialogs see it.
class GraphHost {
public:
    // The one redraw of the graph.
    virtual void Oppdater(Hva hva) = 0;
    // The coordinate label of point i on the graph.
    virtual void ShowPointLabel(int i, bool visible) = 0;
    // "Etiketter (av/på)" is ticked.
    virtual bool LabelsShown() const = 0;

protected:
    ~GraphHost() = default;
};
