#pragma once

#include <cstdint>

#include "ui/building/BuildingDialog.h"

/// Tells the player that something is missing. The order of use is `create`, the setters, `initData`, `setButton`.
class ShortagePopup : public QuestionPopup {
public:
    /// The `addObject` of a popup inside a screen that is scaled to the window already.
    static constexpr int kNested = 1;

    /// With 0, for a building menu, the popup scales itself to the window.
    int getAddObject() const { return addObject_; }
    void setAddObject(int addObject) { addObject_ = addObject; }

protected:
    void loadPopup(std::string_view path, Frame standingAlone) {
        loadFrame(path, addObject_ == 0 ? standingAlone : Frame::Nested);
    }

private:
    int addObject_ = 0;
};

/// Too few star stones: says how many are missing and offers the way to the store.
class LackStarStoneUI : public ShortagePopup {
public:
    static LackStarStoneUI* create() { return engine::make<LackStarStoneUI>(); }
    /// Adds a filled popup to a screen that is scaled already. Without `ok`, OK calls `requestStore` and leaves the
    /// popup up; without `close`, the close button removes it.
    static LackStarStoneUI* open(engine::Node& screen, int64_t missing, Handler ok = {}, Handler close = {});
    /// Asks for the star-stone packs. The base HUD answers the reply by opening the treasure store.
    static void requestStore();

    int64_t getLackStarNum() const { return lackStarNum_; }
    void setLackStarNum(int64_t missing) { lackStarNum_ = missing; }

    void initData();
    void setButton(Handler ok, const Handler& close);

private:
    int64_t lackStarNum_ = 0;
};

/// Every builder is busy: names the star-stone price of freeing one.
class LackIdleWorkerUI : public ShortagePopup {
public:
    static LackIdleWorkerUI* create() { return engine::make<LackIdleWorkerUI>(); }

    int64_t getCostNumber() const { return costNumber_; }
    void setCostNumber(int64_t price) { costNumber_ = price; }

    void initData();
    void setButton(Handler ok, const Handler& close);

private:
    int64_t costNumber_ = 0;
};

/// Crystal or gas is missing, and perhaps a builder too: lists the amounts and the star-stone price of it all.
class UpgradeResultUI : public ShortagePopup {
public:
    static UpgradeResultUI* create() { return engine::make<UpgradeResultUI>(); }
    ~UpgradeResultUI() override;

    /// Set before `setNum`.
    bool getIsLackWorker() const { return isLackWorker_; }
    void setIsLackWorker(bool lacking) { isLackWorker_ = lacking; }

    void initData();
    void setButton(Handler ok, const Handler& close);
    /// An amount of 0 or less is left out. `warn` says that paying also finishes a running construction.
    void setNum(int64_t crystal, int64_t gas, int64_t stars, bool warn);

private:
    void showMissing(int64_t crystal, int64_t gas);

    bool isLackWorker_ = false;
};
