// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line exercise on the main window: the pupil writes the equation of the line through two
// random points after " y =", and a red R marks a right answer.

class Hovedvindu;

// Connects "Oppgave (av/på)", "Nye punkter" and "Tegn", gives R its picture and makes
// VisOppgavePunkter a step of every redraw.
void ConnectLineExercise(Hovedvindu& main);

// Part of every redraw: keeps the labels of P0 and P1 and the R with their points through
// zooms and resizes. Does nothing while the exercise is off.
void VisOppgavePunkter(Hovedvindu& main);

// The handlers: the menu item "Oppgave (av/på)", the buttons "Nye punkter" and "Tegn".
void Oppgave_Click(Hovedvindu& main);
void NyePunkter_Click(Hovedvindu& main);
void TegnLinje_Click(Hovedvindu& main);
