// Any bytes as a graph file: the reader either refuses with a message or accepts, and what it
// accepts, written and read again, gives the same record and then the same bytes (a fixed point).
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
        const GraphFile again = DecodeGraphFile(written);
        if (!(again == file))
            Fault("the written file reads as another record");
        if (EncodeGraphFile(again) != written)
            Fault("the record read again is written as other bytes");
    } catch (const GraphFileFault& fault) {
        Fault("an accepted file cannot be written and read again:", fault.message);
    }
    return 0;
}
