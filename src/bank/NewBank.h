#pragma once

#include "bank/BankRecords.h"

namespace an1x {

// Whether `contents` holds no bank file's header, slot table and slot
// trailer: all their bytes are zero, as in a new document.
bool HasNoBankLayout(const BankContents& contents);

// Gives `contents` the header, slot table and slot trailer that the format's
// own editor writes into every bank file. Their meaning is mostly unknown,
// but an editor that checks them accepts what it wrote itself, which zeros
// need not be. The extension sections of a new bank are zeros as they are.
void SetNewBankLayout(BankContents& contents);

} // namespace an1x
