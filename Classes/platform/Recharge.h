#pragma once

#include <string>
#include <vector>

namespace VQNet {
class GCRechargeVerifyData;
}

// What the store channels share.

/// The store that a purchase was made in, as the game server numbers them.
enum class RechargePlatform { AppStore = 1, SecondAppStore = 2, GooglePlay = 6 };

struct StarPack {
    const char* productId;
    /// US dollars.
    float price;
};
inline constexpr int kStarPackCount = 6;
using StarPacks = StarPack[kStarPackCount];

/// The purchase that a channel is making.
class PurchaseOrder {
public:
    float getOrderPrice() const { return price_; }
    void setOrderPrice(float price) { price_ = price; }
    const std::string& getProductIdstr() const { return productId_; }
    void setProductIdstr(std::string id) { productId_ = std::move(id); }
    /// The order's number for the analytics service.
    const std::string& getBillNo() const { return billNo_; }
    void setBillNo(std::string number) { billNo_ = std::move(number); }

    /// The price as the server expects it, with six decimals.
    std::string priceText() const;

protected:
    /// Null, and logged, for an index that names no pack.
    static const StarPack* findPack(const StarPacks& packs, int index);
    void beginOrder(const StarPack& pack);

private:
    float price_ = 0;
    std::string productId_;
    std::string billNo_;
};

void registerStarPacks(const StarPacks& packs);
const std::string& storeCurrencyCode();
void sendRechargeVerify(RechargePlatform platform, const std::vector<std::string>& parameters);
void logVerdict(const VQNet::GCRechargeVerifyData& verdict, float price);
