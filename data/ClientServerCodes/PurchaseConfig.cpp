/*
 * Pairs the shop catalogue's column names with the row members through member pointers.
 */
#include "data/ClientServerCodes/PurchaseConfig.h"

namespace ClientServerCodes {

const ExcelReader::RowType<PurchaseConfig>& PurchaseConfig::Type() {
    using ExcelReader::Field;
    // A function-local static is initialised once, even with concurrent first calls, so every
    // caller gets the same object.
    static const ExcelReader::RowType<PurchaseConfig> type("PurchaseConfig",
        Field("ID", &PurchaseConfig::ID), Field("ItemType", &PurchaseConfig::ItemType),
        Field("BaseAmountDisplay", &PurchaseConfig::BaseAmountDisplay), Field("TotalAmount", &PurchaseConfig::TotalAmount),
        Field("BuyType", &PurchaseConfig::BuyType), Field("CostAmount", &PurchaseConfig::CostAmount));
    return type;
}

}  // namespace ClientServerCodes
