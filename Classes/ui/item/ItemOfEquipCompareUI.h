#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/item/ItemPopup.h"

/// A bag piece beside the piece that the commander wears in its slot, laid out by the item card's equipment panel. It
/// differs from that card in hiding the quality-1 backdrop, in skipping a bare socket list ";;", in writing key 2014
/// whole, in its "%" marks and in closing silently over twice the frame's width. The worn piece is the dress side.
class ItemOfEquipCompareUI : public ItemPopup {
public:
    using Handler = std::function<void()>;
    using Properties = std::map<int, int>;

    static ItemOfEquipCompareUI* create() { return engine::make<ItemOfEquipCompareUI>(); }
    void initData();

    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }
    void setTitle(std::string title) { candidate_.title = std::move(title); }
    void setDressTitle(std::string title) { worn_.title = std::move(title); }
    void setUserLevel(int level) { candidate_.level = level; }
    int getDressUserLevel() const { return worn_.level; }
    void setDressUserLevel(int level) { worn_.level = level; }
    void setBaseHumanData(Properties values) { candidate_.base = std::move(values); }
    void setRandomHumanData(Properties values) { candidate_.random = std::move(values); }
    const Properties& getDressBaseHumanData() const { return worn_.base; }
    void setDressBaseHumanData(Properties values) { worn_.base = std::move(values); }
    const Properties& getDressRandomHumanData() const { return worn_.random; }
    void setDressRandomHumanData(Properties values) { worn_.random = std::move(values); }
    void setImagePath(std::string path) { candidate_.imagePath = std::move(path); }
    const std::string& getDressImagePath() const { return worn_.imagePath; }
    void setDressImagePath(std::string path) { worn_.imagePath = std::move(path); }
    const std::string& getUserPart() const { return userPart_; }
    void setUserPart(std::string slots) { userPart_ = std::move(slots); }

    void setImage(int wornQuality, int candidateQuality);
    void setText(int wornDetailType, int candidateDetailType);
    void setEquipPanel(const std::string& wornSockets, const std::string& candidateSockets);
    void setButton(Handler equip);

private:
    struct Side {
        std::string title;
        int level = 0;
        Properties base;
        Properties random;
        std::string imagePath;
        float baseBonus = 0;
    };
    /// The widgets of one side, by role.
    struct Names {
        const char* background;
        const char* icon;
        const char* title;
        const char* quality;
        const char* slot;
        const char* level;
        const char* socketCaption;
        const char* rows;
        const char* baseName;
        const char* baseValue;
        const char* baseSign;
        const char* rowsCaption;
        const char* baseRule;
    };
    static const Names kWorn;
    static const Names kCandidate;

    void showQuality(const Names& names, int quality);
    /// Gives the number of rows drawn.
    size_t showRows(const Names& names, Side& side, const std::string& sockets, bool (*percent)(int));
    void fitCards(size_t rows);
    void showBaseLine(const Names& names, const Side& side);

    int buttonTag_ = 0;
    Side candidate_;
    Side worn_;
    std::string userPart_;
};
