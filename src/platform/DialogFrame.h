#pragma once
// The frame of the program's dialogs: a fixed size given in twips, a title bar without
// minimise or maximise buttons, and no task-bar entry of its own.

class QDialog;

void MakeFixedDialog(QDialog& dialog, int widthTwips, int heightTwips);
