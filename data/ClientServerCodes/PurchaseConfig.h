#pragma once
// One row of the shop catalogue, keyed by the game goods id.
#include <cstdint>
#include <string>

#include "data/ExcelReader/RowType.h"

namespace ClientServerCodes {

struct PurchaseConfig {
    int32_t ID = 0;                 // goods id
    std::string ItemType;           // "Chip" or "PowerUps"
    int32_t BaseAmountDisplay = 0;  // 0 hides it
    int32_t TotalAmount = 0;        // chips or power-ups granted
    std::string BuyType;            // "Chip" (paid with chips) or "Dollar" (store)
    float CostAmount = 0;
    // Columns in declaration order (the order the exports store them).
    static const ExcelReader::RowType<PurchaseConfig>& Type();
};

}  // namespace ClientServerCodes
