#pragma once
// Qt's own dialogs (the file chooser of the printout, the buttons of its questions) in Bokmål.
// Qt ships Nynorsk only, so the program carries its own Bokmål texts for them.

class QCoreApplication;

// Installs the Bokmål texts for Qt's dialogs; false when they could not be loaded.
bool TranslateQtDialogs(QCoreApplication& app);
