// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files written whole or not at all, for everything the program stores: graph files, pictures and
// its settings. The bytes go to a new file beside the target; every write and the sync to the
// disk are checked, and only a complete file is renamed over the target. A failure leaves the old
// file byte for byte as it was and no new file behind.

#include <QByteArray>
#include <QString>

#include <functional>

// Writes the bytes to the file. A name that is a symbolic link writes the file it points to; a
// file saved over keeps its owner and permissions where the system allows. A folder, a device, a
// FIFO or a socket is never written over. Gives the reason for the user on failure (ending with
// word that an old file is untouched), or an empty text.
QString WriteWholeFile(const QString& name, const QByteArray& bytes);

// The steps of a write, for tests that make one of them fail.
enum class WriteStep { Create, Write, Sync, Link, Close, Rename };

// Tests make the system fail: the injector gives the error number a step is to fail with, or 0
// to let it run. An empty function ends the injection.
using WriteFaultInjector = std::function<int(WriteStep step)>;
void InjectWriteFaults(WriteFaultInjector injector);
