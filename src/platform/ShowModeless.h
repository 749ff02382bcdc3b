#pragma once
// Shows a modeless window in front, where it stood when it was last hidden.

class QWidget;

void ShowModeless(QWidget& window);
