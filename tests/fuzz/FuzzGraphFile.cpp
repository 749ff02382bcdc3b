// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a graph file: the reader either refuses with a message or accepts, and what it
// accepts, written, read and written again, gives the same bytes (a fixed point). The record may
// change in the first writing: the exercise's positions are singles written with 7 digits, and a
// file made by hand may give them more. What it accepts opens into a document that holds what is
// drawn: a view of finite ranges in order and positive units, which a second repair leaves as it is.
#include "graph/GraphFileFields.h"
#include "files/GraphFileFormat.h"
#include "graph/Repair.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fault(const char* what, const QString& message = {})
{
    std::fprintf(stderr, "%s %s\n", what, message.toStdString().c_str());
    std::abort();
}

void CheckOpened(const GraphFile& file)
{
    const GraphContent opened = Repaired(ApplyGraphFile(StartContent(), file));
    const GraphState& v = opened.state;
    for (double value : {v.Xmin, v.Xmaks, v.Ymin, v.Ymaks, v.Xenh, v.Yenh})
        if (!std::isfinite(value))
            Fault("an opened graph with a range or unit that is not finite");
    if (!(v.Xmin < v.Xmaks && v.Ymin < v.Ymaks && v.Xenh > 0 && v.Yenh > 0))
        Fault("an opened graph with a range out of order or a unit that is not positive");
    if (Repaired(opened) != opened)
        Fault("an opened graph that a second repair changes");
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
    CheckOpened(file);
    try {
        const QByteArray written = EncodeGraphFile(file);
        if (EncodeGraphFile(DecodeGraphFile(written)) != written)
            Fault("the written file, read and written again, gives other bytes");
    } catch (const GraphFileFault& fault) {
        Fault("an accepted file cannot be written and read again:", fault.message);
    }
    return 0;
}
