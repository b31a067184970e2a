// A basic strategy file of any bytes: the tables always come out whole, every cell a move code or text
// of the file, and the advice looked up from them never fails.

#include "files/CIniManager.h"
#include "training/strategy/StrategyTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    StrategyTables tables;
    ReadStrategyDocument(IniDocument::FromBytes(bytes), tables);
    for (StrategyKind kind : {StrategyKind::Hard, StrategyKind::Soft, StrategyKind::Pairs})
        for (int n = 1; n <= 100; ++n)
            if (tables.table(kind)[n].isEmpty() ||
                tables.table(kind)[n].size() > CIniManager::kMaxValueLength)
                std::abort();
    for (int key = 0; key <= 22; ++key)
        for (int up = 1; up <= 10; ++up)
            for (StrategyKind kind : {StrategyKind::Hard, StrategyKind::Soft, StrategyKind::Pairs})
                (void)tables.Lookup(kind, key, up);
    return 0;
}
