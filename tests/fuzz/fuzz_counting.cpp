// A counting system file of any bytes: reading either takes every tag within its range or stops at the
// first value outside it, naming that key.

#include "files/CIniManager.h"
#include "training/counting/CountingSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CountingSystemValues values;
    const CountingSystemReadResult result = ReadCountingSystemDocument(IniDocument::FromBytes(bytes), values);
    if (values.StartCount < CountingSystemValues::kStartMin ||
        values.StartCount > CountingSystemValues::kStartMax)
        std::abort();
    for (int i = 1; i <= 10; ++i)
        if (values.CountValues[i] < CountingSystemValues::kTagMin ||
            values.CountValues[i] > CountingSystemValues::kTagMax)
            std::abort();
    if (!result.ok && result.badKey.isEmpty()) std::abort();
    return 0;
}
