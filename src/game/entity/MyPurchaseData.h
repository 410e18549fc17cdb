#pragma once

#include <string>

namespace hangars {

// A completed store purchase. It lives as long as the verification request that carries it.
struct MyPurchaseData {
    std::string orderID;
    std::string shopItemType;
    std::string purchaseData;  // JSON, byte for byte as the store signed it.
    std::string purchaseSignature;
};

}  // namespace hangars
