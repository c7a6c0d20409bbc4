#pragma once

#include <string>
#include <vector>

#include "data/table/GameTables.h"

/// A row of the store table, with what a shop card would show of it.
struct ShopItem : ShopData {
    int currentNumber = 0;
    int totalNumber = 0;
    std::string name;
    std::string description;
    std::string imageFile;
};

/// The shop's entries according to the packaged store table. Lookups give the first match, or null.
class ShopFactory {
public:
    static ShopFactory* shareInstance();

    bool init();
    void readAllItem();

    const ShopItem* getItem(int id) const;
    const ShopItem* getItemWithTypeIdx(int type, int indexId) const;
    std::vector<ShopItem> getItemsWithType(int type) const;
    std::vector<ShopItem> getItemsWithTypeSubType(int id, int subType) const;

private:
    std::vector<ShopItem> items_;
};
