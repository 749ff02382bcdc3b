// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one description of the sixteen lines, field by field in file order, shared by the writer
// and the reader so that the two cannot drift apart. `fields` is the writer (over a const
// GraphFile) or the reader (over a GraphFile); each call names the field for messages.

#include "graph/AxisTexts.h"
#include "graph/GraphFile.h"
#include "graph/Records.h"
#include "platform/Translation.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace graph_file_layout {

// Colour fields take any std::int32_t value, so the range check only limits them to what fits in
// 32 bits. On reading, from_chars into long long still refuses a longer number.
constexpr std::int32_t AnyColour = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MaxColour = std::numeric_limits<std::int32_t>::max();

// Used for both the point lines and the marker sizes, so "punkt 3" names the same point in
// messages about either.
inline QString PointName(int point) { return Tavik::tr("punkt %1").arg(point); }

template <typename Fields, typename Axis>
void TransferAxis(Fields& fields, Axis& a)
{
    fields.Text(a.MiniX, Tavik::tr(AxisFieldNames::MiniX));
    fields.Text(a.MaksiX, Tavik::tr(AxisFieldNames::MaksiX));
    fields.Text(a.MiniY, Tavik::tr(AxisFieldNames::MiniY));
    fields.Text(a.MaksiY, Tavik::tr(AxisFieldNames::MaksiY));
    fields.Text(a.EnhetX, Tavik::tr(AxisFieldNames::EnhetX));
    fields.Text(a.EnhetY, Tavik::tr(AxisFieldNames::EnhetY));
    fields.Whole(a.Hlinjer, Tavik::tr("«Horisontale støttelinjer»"), 0, 1);
    fields.Whole(a.Vlinjer, Tavik::tr("«Vertikale støttelinjer»"), 0, 1);
    fields.EndLine();
}

template <typename Fields, typename Slot>
void TransferSlot(Fields& fields, Slot& s, int slot)
{
    const QString name = SlotName(slot);
    fields.Whole(s.AlleX, Tavik::tr("«Hele aksen» for ") + name, 0, 1);
    fields.Text(s.AntPlott, Tavik::tr("«Plott» for ") + name);
    fields.Text(s.FavX, Tavik::tr("Uttrykket ") + name);
    fields.Text(s.FXfra, Tavik::tr("Starten av området for ") + name);
    fields.Text(s.FXtil, Tavik::tr("Slutten av området for ") + name);
    fields.Whole(s.Radianer, Tavik::tr("«Rad» for ") + name, 0, 1);
    // Only widths 1 to 3 are written, so every width the writer accepts is one the reader takes
    // back.
    fields.Whole(s.DrawWidth, Tavik::tr("Linjetykkelsen for ") + name, 1, 3);
    fields.Whole(s.FillColor, Tavik::tr("Fargen for ") + name, AnyColour, MaxColour);
    fields.EndLine();
}

template <typename Fields, typename Point>
void TransferPoint(Fields& fields, Point& p, int point)
{
    const QString name = PointName(point);
    fields.Whole(p.FillColor, Tavik::tr("Fargen for ") + name, AnyColour, MaxColour);
    fields.Text(p.XPunkt, Tavik::tr("x for ") + name);
    fields.Text(p.YPunkt, Tavik::tr("y for ") + name);
    fields.EndLine();
}

template <typename Fields, typename Sizes>
void TransferMarkerSizes(Fields& fields, Sizes& r)
{
    for (int i = 0; i < 10; ++i)
        fields.Whole(r[i], Tavik::tr("Størrelsen for ") + PointName(i), 0, 32767);
    fields.EndLine();
}

template <typename Fields, typename Exercise>
void TransferExercise(Fields& fields, Exercise& e)
{
    fields.Truth(e.Oppgave, Tavik::tr("«Oppgave (av/på)»"));
    fields.Truth(e.OppgaveYVisible, Tavik::tr("Synligheten av « y =»"));
    fields.Truth(e.ToPunkterVisible, Tavik::tr("Synligheten av svarfeltet"));
    fields.Text(e.ToPunkter, Tavik::tr("Svaret i oppgaven"));
    fields.Truth(e.TegnLinjeVisible, Tavik::tr("Synligheten av «Tegn»"));
    fields.Truth(e.NyePunkterVisible, Tavik::tr("Synligheten av «Nye punkter»"));
    fields.Truth(e.P0Visible, Tavik::tr("Synligheten av merkelappen til punkt 0"));
    fields.Truth(e.P1Visible, Tavik::tr("Synligheten av merkelappen til punkt 1"));
    fields.Truth(e.RVisible, Tavik::tr("Synligheten av R"));
    fields.Decimal(e.RLeft, Tavik::tr("Venstre kant av R"));
    fields.Decimal(e.RTop, Tavik::tr("Øvre kant av R"));
    fields.Decimal(e.P0Left, Tavik::tr("Venstre kant av merkelappen til punkt 0"));
    fields.Decimal(e.P1Left, Tavik::tr("Venstre kant av merkelappen til punkt 1"));
    fields.Decimal(e.P0Top, Tavik::tr("Øvre kant av merkelappen til punkt 0"));
    fields.Decimal(e.P1Top, Tavik::tr("Øvre kant av merkelappen til punkt 1"));
    fields.Text(e.P0Caption, Tavik::tr("Merkelappen til punkt 0"));
    fields.Text(e.P1Caption, Tavik::tr("Merkelappen til punkt 1"));
    fields.EndLine();
}

}  // namespace graph_file_layout

// Lines 1 to 16 in order. File is GraphFile or const GraphFile.
template <typename Fields, typename File>
void TransferGraphFile(Fields& fields, File& file)
{
    using namespace graph_file_layout;
    // The call order is the file order: axis, three slots, ten points, sizes, exercise. Each
    // helper ends its own line with EndLine, which gives 1 + 3 + 10 + 1 + 1 = 16 lines.
    TransferAxis(fields, file.axis);
    for (int i = 0; i < 3; ++i)
        TransferSlot(fields, file.functionSlots[i], i);
    for (int i = 0; i < 10; ++i)
        TransferPoint(fields, file.points[i], i);
    TransferMarkerSizes(fields, file.r);
    TransferExercise(fields, file.exercise);
}
