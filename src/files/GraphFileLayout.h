#pragma once
// The one description of the sixteen lines, field by field in file order, shared by the writer
// and the reader so that the two cannot drift apart. `fields` is the writer (over a const
// GraphFile) or the reader (over a GraphFile); each call names the field for messages.

#include "files/AxisTexts.h"
#include "files/GraphFile.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace graph_file_layout {

constexpr std::int32_t AnyColour = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MaxColour = std::numeric_limits<std::int32_t>::max();

inline QString SlotName(int slot) { return QStringLiteral("fgh").mid(slot, 1) + QStringLiteral("(x)"); }
inline QString PointName(int point) { return QStringLiteral("punkt %1").arg(point); }

template <typename Fields, typename Axis>
void TransferAxis(Fields& fields, Axis& a)
{
    fields.Text(a.MiniX, AxisFieldNames::MiniX);
    fields.Text(a.MaksiX, AxisFieldNames::MaksiX);
    fields.Text(a.MiniY, AxisFieldNames::MiniY);
    fields.Text(a.MaksiY, AxisFieldNames::MaksiY);
    fields.Text(a.EnhetX, AxisFieldNames::EnhetX);
    fields.Text(a.EnhetY, AxisFieldNames::EnhetY);
    fields.Whole(a.Hlinjer, QStringLiteral("«Horisontale støttelinjer»"), 0, 1);
    fields.Whole(a.Vlinjer, QStringLiteral("«Vertikale støttelinjer»"), 0, 1);
    fields.EndLine();
}

template <typename Fields, typename Slot>
void TransferSlot(Fields& fields, Slot& s, int slot)
{
    const QString name = SlotName(slot);
    fields.Whole(s.AlleX, QStringLiteral("«Hele aksen» for ") + name, 0, 1);
    fields.Text(s.AntPlott, QStringLiteral("«Plott» for ") + name);
    fields.Text(s.FavX, QStringLiteral("Uttrykket ") + name);
    fields.Text(s.FXfra, QStringLiteral("Starten av området for ") + name);
    fields.Text(s.FXtil, QStringLiteral("Slutten av området for ") + name);
    fields.Whole(s.Radianer, QStringLiteral("«Rad» for ") + name, 0, 1);
    fields.Whole(s.DrawWidth, QStringLiteral("Linjetykkelsen for ") + name, 1, 3);
    fields.Whole(s.FillColor, QStringLiteral("Fargen for ") + name, AnyColour, MaxColour);
    fields.EndLine();
}

template <typename Fields, typename Point>
void TransferPoint(Fields& fields, Point& p, int point)
{
    const QString name = PointName(point);
    fields.Whole(p.FillColor, QStringLiteral("Fargen for ") + name, AnyColour, MaxColour);
    fields.Text(p.XPunkt, QStringLiteral("x for ") + name);
    fields.Text(p.YPunkt, QStringLiteral("y for ") + name);
    fields.EndLine();
}

template <typename Fields, typename Sizes>
void TransferMarkerSizes(Fields& fields, Sizes& r)
{
    for (int i = 0; i < 10; ++i)
        fields.Whole(r[i], QStringLiteral("Størrelsen for ") + PointName(i), 0, 32767);
    fields.EndLine();
}

template <typename Fields, typename Exercise>
void TransferExercise(Fields& fields, Exercise& e)
{
    fields.Truth(e.Oppgave, QStringLiteral("«Oppgave (av/på)»"));
    fields.Truth(e.OppgaveYVisible, QStringLiteral("Synligheten av « y =»"));
    fields.Truth(e.ToPunkterVisible, QStringLiteral("Synligheten av svarfeltet"));
    fields.Text(e.ToPunkter, QStringLiteral("Svaret i oppgaven"));
    fields.Truth(e.TegnLinjeVisible, QStringLiteral("Synligheten av «Tegn»"));
    fields.Truth(e.NyePunkterVisible, QStringLiteral("Synligheten av «Nye punkter»"));
    fields.Truth(e.P0Visible, QStringLiteral("Synligheten av merkelappen til punkt 0"));
    fields.Truth(e.P1Visible, QStringLiteral("Synligheten av merkelappen til punkt 1"));
    fields.Truth(e.RVisible, QStringLiteral("Synligheten av R"));
    fields.Decimal(e.RLeft, QStringLiteral("Venstre kant av R"));
    fields.Decimal(e.RTop, QStringLiteral("Øvre kant av R"));
    fields.Decimal(e.P0Left, QStringLiteral("Venstre kant av merkelappen til punkt 0"));
    fields.Decimal(e.P1Left, QStringLiteral("Venstre kant av merkelappen til punkt 1"));
    fields.Decimal(e.P0Top, QStringLiteral("Øvre kant av merkelappen til punkt 0"));
    fields.Decimal(e.P1Top, QStringLiteral("Øvre kant av merkelappen til punkt 1"));
    fields.Text(e.P0Caption, QStringLiteral("Merkelappen til punkt 0"));
    fields.Text(e.P1Caption, QStringLiteral("Merkelappen til punkt 1"));
    fields.EndLine();
}

}  // namespace graph_file_layout

// Lines 1 to 16 in order. File is GraphFile or const GraphFile.
template <typename Fields, typename File>
void TransferGraphFile(Fields& fields, File& file)
{
    using namespace graph_file_layout;
    TransferAxis(fields, file.axis);
    for (int i = 0; i < 3; ++i)
        TransferSlot(fields, file.functionSlots[i], i);
    for (int i = 0; i < 10; ++i)
        TransferPoint(fields, file.points[i], i);
    TransferMarkerSizes(fields, file.r);
    TransferExercise(fields, file.exercise);
}
