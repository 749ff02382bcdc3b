// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PictureMarks.h"

PictureMarks::PictureMarks(QObject* window) : QObject(window) {}

PictureMarks& PictureMarks::Of(QObject& window)
{
    // Reuses the window's existing direct child, so a window holds one list. Otherwise a new list
    // is parented to the window, which then owns it.
    if (auto* marks = window.findChild<PictureMarks*>(QString(), Qt::FindDirectChildrenOnly))
        return *marks;
    return *new PictureMarks(&window);
}

void PictureMarks::Add(Source source)
{
    sources_.push_back(std::move(source));
}

std::vector<PictureMark> PictureMarks::Now() const
{
    std::vector<PictureMark> marks;
    // Sources that give no mark at this moment are left out.
    for (const Source& source : sources_)
        if (std::optional<PictureMark> mark = source())
            marks.push_back(std::move(*mark));
    return marks;
}
