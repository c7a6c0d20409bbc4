#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/item/ItemPopup.h"

struct ItemInfomation;

/// The card of one mecha, optionally beside the mecha that is worn now. The caller fills it through the setters, then
/// calls `setImage`, `setText`, `setProperty`, `sestCompareText` for a comparison, `setSkillButton` and the buttons.
/// It differs from the item card in its quality-1 backdrop (no glow) and in closing over twice the frame's width.
class ItemOfMechaUI : public ItemPopup {
public:
    using Handler = std::function<void()>;
    using Properties = std::map<int, int>;

    static ItemOfMechaUI* create() { return engine::make<ItemOfMechaUI>(); }
    void initData();

    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }
    const std::string& getItemName() const { return itemName_; }
    void setItemName(std::string name) { itemName_ = std::move(name); }
    const std::string& getImagePath() const { return imagePath_; }
    void setImagePath(std::string path) { imagePath_ = std::move(path); }
    int getUseLevel() const { return useLevel_; }
    void setUseLevel(int level) { useLevel_ = level; }
    int getIntensifyLevel() const { return shown_.level; }
    void setIntensifyLevel(int level) { shown_.level = level; }
    int getDressIntensifyLevel() const { return worn_.level; }
    void setDressIntensifyLevel(int level) { worn_.level = level; }
    void setQualificationHumanData(Properties values) { shown_.qualification = std::move(values); }
    const Properties& getdressQualificationHumanData() const { return worn_.qualification; }
    void setdressQualificationHumanData(Properties values) { worn_.qualification = std::move(values); }
    void setGrowthHumanData(Properties values) { shown_.growth = std::move(values); }
    const Properties& getDressGrowthHumanData() const { return worn_.growth; }
    void setDressGrowthHumanData(Properties values) { worn_.growth = std::move(values); }
    void setRandomHumanData(Properties values) { shown_.random = std::move(values); }
    const Properties& getDressRandomHumanData() const { return worn_.random; }
    void setDressRandomHumanData(Properties values) { worn_.random = std::move(values); }
    void setBaseHumanData(Properties values) { shown_.base = std::move(values); }
    const Properties& getDressBaseHumanData() const { return worn_.base; }
    void setDressBaseHumanData(Properties values) { worn_.base = std::move(values); }
    void setSkillHumanData(Properties values) { skills_ = std::move(values); }
    bool getIsActivity() const { return isActivity_; }
    void setIsActivity(bool activity) { isActivity_ = activity; }
    const std::string& getItemAttackType() const { return shown_.attackType; }
    void setItemAttackType(std::string types) { shown_.attackType = std::move(types); }
    const std::string& getDressItemAttackType() const { return worn_.attackType; }
    void setDressItemAttackType(std::string types) { worn_.attackType = std::move(types); }
    int getGrowthNumber() const { return shown_.growthNumber; }
    void setGrowthNumber(int growth) { shown_.growthNumber = growth; }
    int getDressGrowthNumber() const { return worn_.growthNumber; }
    void setDressGrowthNumber(int growth) { worn_.growthNumber = growth; }
    /// The worn mecha's name, picture and quality head its side of a comparison.
    void setDressItemName(std::string name) { worn_.name = std::move(name); }
    void setDressImagePath(std::string path) { worn_.imagePath = std::move(path); }
    void setDressQuality(int quality) { worn_.quality = quality; }
    int getQualificationNumber() const { return stars_; }
    void setQualificationNumber(int stars) { stars_ = stars; }
    ButtonHandle getUsebutton() const { return useButton_; }

    void setImage(int quality);
    void setText(int quality);
    void setProperty();
    /// Shows the worn mecha's side.
    void sestCompareText();
    void setSkillButton();
    void setButton(Handler use, Handler dismantle);
    void setOneButton(std::string_view title, Handler handler);
    void setButtonUnvisible();
    void setQualityUnvisible();

    /// Sets what a caller takes from the mecha's record, the worn values being the mecha's own, and fills the card up
    /// to the skills. The buttons are still the caller's choice.
    void fillFrom(const ItemInfomation& mecha);

    /// A base property as the card shows it, with the intensify bonus.
    static float displayedBase(int key, const Properties& base, const Properties& growth,
                               const Properties& qualification, int level);

private:
    struct Side {
        int level = 0;
        Properties qualification;
        Properties growth;
        Properties random;
        Properties base;
        std::string attackType;
        int growthNumber = 0;
        std::string name;
        std::string imagePath;
        int quality = 0;

        float displayed(int key) const { return displayedBase(key, base, growth, qualification, level); }
        int randomValue(int key) const;
    };

    bool comparing() const;
    void dropButtonRow();

    void placeShownAsWorn() const;
    void showLook(std::string_view frame, std::string_view icon, int quality, const std::string& path) const;
    void showTarget(std::string_view label, const std::string& attackType) const;
    void showDamage(std::string_view label, int damageType) const;

    int buttonTag_ = 0;
    std::string itemName_;
    std::string imagePath_;
    int useLevel_ = 0;
    Side shown_;
    Side worn_;
    Properties skills_;
    bool isActivity_ = false;
    int stars_ = 0;
    ButtonHandle useButton_;
};
