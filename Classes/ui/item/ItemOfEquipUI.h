#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/item/ItemPopup.h"

struct ItemInfomation;

/// The card of one equipment piece, stone, prop or material (a mecha has its own card). It decides nothing: the
/// opener fills it through the setters, picks the panel and the buttons, and binds each button to a handler of its own.
/// An operation reads what was set before it: `setImage` the image path, `setText` the title and the use level, the
/// panels the property bags, the description and the usable parts, and whatever tags a button the button tag.
class ItemOfEquipUI : public ItemPopup {
public:
    using Handler = std::function<void()>;
    using Properties = std::map<int, int>;

    static ItemOfEquipUI* create() { return engine::make<ItemOfEquipUI>(); }
    bool init() override;
    void onEnter() override;
    void initData();

    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }
    const std::string& getTitle() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getDescribe() const { return describe_; }
    void setDescribe(std::string describe) { describe_ = std::move(describe); }
    int getUserLevel() const { return userLevel_; }
    void setUserLevel(int level) { userLevel_ = level; }
    const Properties& getBaseHumanData() const { return base_; }
    void setBaseHumanData(Properties properties) { base_ = std::move(properties); }
    const Properties& getRandomHumanData() const { return random_; }
    void setRandomHumanData(Properties properties) { random_ = std::move(properties); }
    const std::string& getImagePath() const { return imagePath_; }
    void setImagePath(std::string path) { imagePath_ = std::move(path); }
    /// A stone's slots, joined by ";".
    const std::string& getUserPart() const { return userPart_; }
    void setUserPart(std::string slots) { userPart_ = std::move(slots); }
    bool getIsActivity() const { return isActivity_; }
    void setIsActivity(bool activity) { isActivity_ = activity; }
    /// The button that `setOneButton` showed.
    ButtonHandle getUsebutton() const { return useButton_; }

    /// The quality's backdrop, glow, name and colours, and the icon.
    void setImage(int quality);
    /// The name, the kind and the use level, red above the commander's level.
    void setText(int itemType, int itemDetailType);
    /// The slot, the property rows with those of the socketed stones, the stones' pictures and the base value.
    void setEquipPanel(int itemDetailType, const std::string& sockets);
    /// The slots that the stone fits, its description and values, and the use button.
    void setSparPanel(Handler use);
    /// The description and the use button, for props and materials.
    void setMaterialPanel(Handler use);
    void setButton(Handler use, Handler dismantle);
    void setOneButton(std::string_view title, Handler handler);
    void setButtonUnVisible();
    void setTenOpenButton(Handler handler);
    /// The line under a fragment that can be composed.
    void setComposeDescribe();

    /// Sets what an opener takes from an item record: the icon, texts, level, bags and usable parts, then the quality
    /// and the texts. The panel and buttons are still the opener's choice.
    void fillFrom(const ItemInfomation& item);

    static std::string getPartName(int slot);

private:
    void showBaseLine(const std::vector<std::pair<int, int>>& entries, bool spar);
    void fitFrameToContent();

    int buttonTag_ = 0;
    std::string title_;
    std::string describe_;
    int userLevel_ = 0;
    Properties base_;
    Properties random_;
    std::string imagePath_;
    std::string userPart_;
    bool isActivity_ = false;
    ButtonHandle useButton_;
    float baseBonus_ = 0;
    bool fitted_ = false;  ///< the frame ends under what the card shows, once it is shown
};
