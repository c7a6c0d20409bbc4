#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "ui/Layout.h"

class Building;
class ResourceStorage;

/// What a deposit holds, with a button to have it collected. No tap opens one: the menu host has no menu for
/// deposits, and these stand ready for the day it has.
class DepositUI : public engine::Layer {
public:
    /// How the crystal and the gas popups differ.
    struct Look {
        std::string_view layout;
        std::string_view describeTextId;
        std::string_view amountLabel;
        std::string_view collectTextId;
        float pictureScale = 1;
        bool showsCollectors = false;
    };

    DepositUI(Building* deposit, const Look& look);
    void initSelectedMenu();
    virtual void autoCollectCallback() {}

protected:
    engine::Weak<ResourceStorage> deposit_;
    const Look& look_;
    Layout layout_;
};

class CrystalOreUI : public DepositUI {
public:
    explicit CrystalOreUI(Building* deposit);
    /// Collecting is the workers' own affair, so this only closes the popup.
    void autoCollectCallback() override;
};

class GassyUI : public DepositUI {
public:
    explicit GassyUI(Building* deposit);
};
