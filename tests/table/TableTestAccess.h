#pragma once
// Money states that play reaches only slowly or never (a balance below the table minimum, a bank far
// from the table's), set directly by tests.

#include "table/Table.h"

#include <cstdint>

struct TableTestAccess {
    static void SetTableBalance(Table& t, int32_t amount) { t.TableBalance = amount; }
    static void SetBalances(Table& t, int32_t table, int32_t bank) {
        t.TableBalance = table;
        t.BankBalance = bank;
    }
};
