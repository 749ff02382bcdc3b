// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be read or written, told to the user from the system's error number.

#include <QString>

// The reason a file could not be read: it is missing, its name loops, it may not be read ...
QString ReadFaultReason(int error);

// The reason a file could not be written into the folder: the disk is full, out of room for
// new files, write-protected ... A full disk is told apart from one whose every file entry is
// taken by asking the folder's file system.
QString WriteFaultReason(int error, const QString& folder);

// The refusal of a name that is a device, a FIFO or a socket: reading it could block for ever,
// and writing would replace it.
QString NotRegularReason();

// The refusal of a file that exists but may not be written.
QString WriteProtectedReason();
