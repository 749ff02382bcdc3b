// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a graph file: the reader either refuses with a message or accepts, and what it
// accepts, written, read and written again, gives the same bytes (a fixed point). The record may
// change in the first writing: the exercise's positions are singles written with 7 digits, and a
// file made by hand may give them more.
#include "files/GraphFileFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fault(const char* what, const QString& message = {})
{
    std::fprintf(stderr, "%s %s\n", what, message.toStdString().c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GraphFile file;
    try {
        file = DecodeGraphFile(bytes);
    } catch (const GraphFileFault& fault) {
        if (fault.message.isEmpty())
            Fault("refused without a message");
        return 0;
    }
    try {
        const QByteArray written = EncodeGraphFile(file);
        if (EncodeGraphFile(DecodeGraphFile(written)) != written)
            Fault("the written file, read and written again, gives other bytes");
    } catch (const GraphFileFault& fault) {
        Fault("an accepted file cannot be written and read again:", fault.message);
    }
    return 0;
}
