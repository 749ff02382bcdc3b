// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contents of a graph file as plain data: every field the file keeps, in the order of its
// sixteen lines. The dialogs' texts stay texts exactly as typed; the rest are numbers.

#include <QString>

#include <array>
#include <cstdint>

struct AxisRecord {
    QString MiniX, MaksiX, MiniY, MaksiY, EnhetX, EnhetY;
    std::int32_t Hlinjer = 1;
    std::int32_t Vlinjer = 1;
    bool operator==(const AxisRecord&) const = default;
};

struct SlotRecord {
    std::int32_t AlleX = 1;
    QString AntPlott, FavX, FXfra, FXtil;
    std::int32_t Radianer = 1;
    std::int32_t DrawWidth = 1;
    std::int32_t FillColor = 0;  // the colour's 32 bits read as a signed number
    bool operator==(const SlotRecord&) const = default;
};

struct PointRecord {
    std::int32_t FillColor = 0;
    QString XPunkt, YPunkt;
    bool operator==(const PointRecord&) const = default;
};

struct ExerciseRecord {
    bool Oppgave = false;
    bool OppgaveYVisible = false;
    bool ToPunkterVisible = false;
    QString ToPunkter;
    bool TegnLinjeVisible = false;
    bool NyePunkterVisible = false;
    bool P0Visible = false;
    bool P1Visible = false;
    bool RVisible = false;
    float RLeft = 0, RTop = 0;
    float P0Left = 0, P1Left = 0;  // both lefts come before both tops in the file
    float P0Top = 0, P1Top = 0;
    QString P0Caption, P1Caption;
    bool operator==(const ExerciseRecord&) const = default;
};

struct GraphFile {
    AxisRecord axis;
    std::array<SlotRecord, 3> functionSlots;
    std::array<PointRecord, 10> points;
    std::array<std::int32_t, 10> r{};  // r0 ... r9
    ExerciseRecord exercise;
    bool operator==(const GraphFile&) const = default;
};
