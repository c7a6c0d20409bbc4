/*
 * Lists the help topics as a grid of pictures and opens the released one as a child screen with
 * its pages. The topic's index ties everything together: it picks the title, the row of texts and
 * pictures and the grid cell, and travels from the grid to the touch handler as the picture's tag.
 * For both screens the opener sets the target size first, then calls initData, which loads the
 * layout that the other methods fill. One topic screen can be open at a time, tracked by a weak
 * pointer in the catalogue.
 */
#include "ui/guide/GuideCatalogueUI.h"

#include <array>

#include "core/EffectFactory.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/ui/Label.h"
#include "ui/widget/MoreMarks.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

/// The topics' title ids, by entry number.
constexpr std::array<const char*, GuideCatalogueUI::kTopics> catalogueName{
    "STR_GUIDE_BUILD_BUILDING",    "STR_GUIDE_LOAD_TROOPS",         "STR_GUIDE_SOLDIER_RESTRAINT",
    "STR_GUIDE_SEARCH_PLAYER",     "STR_GUIDE_PUTIN_SOLDIER",       "STR_GUIDE_OPERATE_COMMANDER",
    "STR_GUIDE_RELEASE_SKILLS",    "STR_GUIDE_DISMANTLE_EQUIP",     "STR_GUIDE_EQUIP_COMPOSITION",
    "STR_GUIDE_INTENSIFY_SOLDIER", "STR_GUIDE_LADDER_MATCH",        "STR_GUIDE_COMPARE_QUALITY",
    "STR_GUIDE_COMPARE_SPAR",      "STR_GUIDE_INTENSIFY_COMMANDER",
};

/// A topic's pages, a text and a picture each; only some topics have a second.
struct Topic {
    const char* text;
    const char* picture;
    // Null marks a topic of one page; viewInformationCallback tests this field alone, so a row
    // with a second text needs a second picture too.
    const char* secondText = nullptr;
    const char* secondPicture = nullptr;
};
// Row k belongs to title k in catalogueName, so the two tables have to keep the same order.
const Topic kTopicRows[GuideCatalogueUI::kTopics] = {
    {"STR_DESCRIBE_BUILD_BUILDING", "ui_pic_yd_01.png"},
    {"STR_DESCRIBE_LOAD_TROOPS", "ui_pic_yd_02.png", "STR_DESCRIBE_LOAD_TROOPS_ONE", "ui_pic_yd_03.png"},
    {"STR_DESCRIBE_SOLDIER_RESTRAINT", "ui_pic_yd_04.png", "STR_DESCRIBE_SOLDIER_RESTRAINT", "ui_pic_yd_05.png"},
    {"STR_DESCRIBE_SEARCH_PLAYER", "ui_pic_yd_06.png"},
    {"STR_DESCRIBE_PUTIN_SOLDIER", "ui_pic_yd_07.png"},
    {"STR_DESCRIBE_OPERATE_COMMANDER", "ui_pic_yd_08.png"},
    {"STR_DESCRIBE_RELEASE_SKILLS", "ui_pic_yd_09.png"},
    {"STR_DESCRIBE_DISMANTLE_EQUIP", "ui_pic_yd_10.png"},
    {"STR_DESCRIBE_EQUIP_COMPOSITION", "ui_pic_yd_11.png"},
    {"STR_DESCRIBE_INTENSIFY_SOLDIER", "ui_pic_yd_12.png"},
    {"STR_DESCRIBE_LADDER_MATCH", "ui_pic_yd_13.png"},
    {"STR_DESCRIBE_COMPARE_QUALITY", "ui_pic_yd_14.png"},
    {"STR_DESCRIBE_COMPARE_SPAR", "ui_pic_yd_15.png"},
    {"STR_DESCRIBE_INTENSIFY_COMMANDER", "ui_pic_yd_16.png"},
};
constexpr int kColumns = 2;
constexpr float kColumnGap = 50;
constexpr float kRowGap = 18;
constexpr float kPageOverlap = 30;
constexpr float kPagesHeight = 450;
constexpr int kSelectionTag = 0;
constexpr int kBackgroundZ = -1000;

/// The screen's background: black at opacity 0, so that the base stays in sight round the frame.
void addBackground(engine::Node& screen) {
    screen.addChild(engine::ColorLayer::create({0, 0, 0, 0}, engine::windowSize()), kBackgroundZ);
}

}  // namespace

// The grid falls back to the English pictures for languages other than 0 and 1, while the pages
// get an empty folder, and the topic then opens with its title but no pages.
std::string GuideCatalogueUI::pictureFolder(bool forPages) {
    const int language = UserData::shareInstance()->getLanguageAllType();
    if (language == 0) return "wbk/ui/icon/guide/";
    if (language == 1 || !forPages) return "wbk/ui/icon/guideenglish/";
    return {};
}

bool GuideCatalogueUI::init() {
    makeModal();
    return true;
}

void GuideCatalogueUI::initData() {
    // The opener's target size, in which the design is centred.
    setContentSize(getTargetSize());
    layout_ = loadCentred("wbk/ui/ui_guideCatalogue.json");
    addBackground(*this);
    layout_.label("title").show("STR_GUIDE_CATALOGUE");
}

void GuideCatalogueUI::setCloseButton(const std::function<void()>& close) {
    for (const char* name : {"delebutton", "Button_29"}) layout_.button(name).onTap(Sound::Close, close);
}

// Needs initData to have run, since the list comes from its layout.
void GuideCatalogueUI::addviewItem() {
    const ScrollHandle list = layout_.scroll("ScrollView_28");
    const float innerHeight = list->getInnerSize().height;
    const std::string folder = pictureFolder(false);
    for (int k = 0; k < kTopics; ++k) {
        const int row = k / kColumns;
        const int column = k % kColumns;
        engine::ImageView* picture = engine::ImageView::create(fmt::format("{}ui_pic_ml_{:02}.png", folder, k + 1));
        picture->setName("NORMAL");
        picture->setAnchorPoint({0, 0});
        const engine::Size size = picture->getContentSize();
        engine::Panel* entry = engine::Panel::create();
        entry->setName(fmt::format("Topic{}", k + 1));
        // Rows are counted from the top, while y grows upwards. For k = 5 the cell is row 2,
        // column 1; with pictures of 300 by 100 and an inner height of 900 it stands at x = 350, y
        // = 900 - 100 - 2 * 118 = 564.
        entry->setPosition(
            {column * (size.width + kColumnGap), innerHeight - size.height - row * (size.height + kRowGap)});
        entry->setContentSize(size);
        entry->addChild(picture);
        // viewInformationCallback reads the topic's index back from this tag.
        picture->setTag(k);
        Handle<engine::ImageView>(picture).onTouch(
            [this](engine::Widget* sender, engine::TouchEvent event) { viewInformationCallback(sender, event); });
        if (engine::Armature* frame = EffectFactory::load("UI_Panel_04")) {
            frame->play("yindaoxuankuang_01");
            frame->setPosition(size.centre());
            // Hidden until its picture is pressed; the handler finds it again by kSelectionTag.
            frame->setVisible(false);
            picture->addChild(frame, 0, kSelectionTag);
        }
        engine::Label* title = engine::Label::create(text(catalogueName[k]), FontName::getTextFont(), 24);
        title->setAnchorPoint({0, 0});
        title->setPosition({17, 10});
        picture->addChild(title);
        list->addChild(entry);
    }
    // Three rows of the seven are in view; arrows say that more topics lie below, or above once it has scrolled.
    markMore(*list, {.scale = kColumnMarkScale});
}

void GuideCatalogueUI::viewInformationCallback(engine::Widget* entry, engine::TouchEvent event) {
    if (event == engine::TouchEvent::Pressed) {
        // Every frame is hidden before the pressed one is shown, so at most one topic is marked.
        // Inside the loop `entry` is the list's panel; after it, the name means the touched
        // picture again.
        for (const auto& entry : layout_.scroll("ScrollView_28")->getInnerContainer()->getChildren()) {
            engine::Node* picture = entry->getChildByName("NORMAL");
            if (engine::Node* frame = picture ? picture->getChildByTag(kSelectionTag) : nullptr)
                frame->setVisible(false);
        }
        if (engine::Node* frame = entry->getChildByTag(kSelectionTag)) frame->setVisible(true);
        GlobalUtils::playEffect(Sound::Selected);
        return;
    }
    const int k = entry->getTag();
    // The range check guards both tables, and an open page blocks a second one.
    if (event != engine::TouchEvent::Released || k < 0 || k >= kTopics || page_) return;

    const Topic& topic = kTopicRows[k];
    NewPlayerGuideUI* page = NewPlayerGuideUI::create();
    // Both sizes are set before initData, which reads the target size for its layout.
    page->setTargetSize(getTargetSize());
    page->setOriginSize(kDesignSize);
    page->initData(catalogueName[k]);
    const std::string folder = pictureFolder(true);
    if (!folder.empty()) {
        // The second page's text and picture are stored first, because addPageItem reads them
        // while it builds the pages.
        if (topic.secondText) {
            page->setNextDescribe(topic.secondText);
            page->setNextPath(folder + topic.secondPicture);
        }
        page->addPageItem(topic.secondText ? 2 : 1, topic.text, folder + topic.picture);
    }
    page->setCloseButton([this] { closeGuideCallback(); });
    page_ = page;
    addChild(page);
}

// Clearing the pointer lets the next release open a topic again.
void GuideCatalogueUI::closeGuideCallback() {
    if (page_) page_->removeFromParent();
    page_ = nullptr;
}

bool NewPlayerGuideUI::init() {
    makeModal();
    return true;
}

void NewPlayerGuideUI::initData(const std::string& titleId) {
    setContentSize(getTargetSize());
    layout_ = loadCentred("wbk/ui/ui_newPlayerGuide.json");
    addBackground(*this);
    layout_.label("Title").show(titleId);
}

// The first button's name differs from the catalogue's: "deleteButton" in this layout,
// "delebutton" in the other.
void NewPlayerGuideUI::setCloseButton(const std::function<void()>& close) {
    for (const char* name : {"deleteButton", "Button_29"}) layout_.button(name).onTap(Sound::Close, close);
}

/// A topic of one page fills the whole row: its larger picture on the left, its text beside it in a box as tall as
/// the picture, rather than a page-wide half with an empty half beside it. The pair stands in the middle of the
/// window's area under its title, so that the bands above and below it match.
void NewPlayerGuideUI::spreadAcross(const Layout& item, float rowWidth) {
    constexpr float kTextMargin = 24;
    constexpr float kLoneTextSize = 21;
    constexpr float kSide = 6;
    constexpr float kGap = 14;
    constexpr float kMiddle = 227;
    // The item starts kPageOverlap left of the row, so that much is added to its width and to the
    // left edge. For a row of 800 and a picture of 300 by 200, left is 36 and the item 830 wide.
    // The picture's centre is x = 186, the box is 474 wide with its centre at 587, and it ends at
    // 824, leaving kSide free.
    const float left = kPageOverlap + kSide;
    item->setContentSize({rowWidth + kPageOverlap, item->getContentSize().height});
    const ImageHandle picture = item.image("ImageView_23");
    const ImageHandle box = item.image("ImageView_22");
    const engine::Size shown = picture->getContentSize();
    picture->setPosition({left + shown.width / 2, kMiddle});
    const float boxWidth = rowWidth - 2 * kSide - shown.width - kGap;
    // Slicing keeps the corners of the box's image from being stretched with it.
    box->setSliced();
    box->setContentSize({boxWidth, shown.height});
    box->setPosition({left + shown.width + kGap + boxWidth / 2, kMiddle});
    const LabelHandle text = item.label("describe");
    text->setFontSize(kLoneTextSize);
    text->setTextArea({boxWidth - 2 * kTextMargin, shown.height - 2 * kTextMargin});
    text->setVerticalAlignment(engine::VerticalAlign::Center);
}

// `count` may be 2 only after setNextDescribe and setNextPath, whose values fill the second page.
void NewPlayerGuideUI::addPageItem(int count, const std::string& textId, const std::string& picture) {
    const ScrollHandle row = layout_.scroll("ScrollView_32");
    float pageWidth = 0;
    for (int i = 0; i < count; ++i) {
        const Layout item = readLayout("wbk/ui/ui_playerGuideItem.json");
        pageWidth = item->getContentSize().width;
        // Pages lie side by side, shifted left by the overlap: two pages of 500 start at -30 and
        // 470, and the inner width of 970 ends exactly where the second does.
        item->setPosition({i * pageWidth - kPageOverlap, 0});
        const bool second = i == 1;
        item.label("describe").show(second ? nextDescribe_ : textId);
        item.image("ImageView_23")->loadTexture(second ? nextPath_ : picture);
        item.image("ImageView_28")->setVisible(count == 2 && !second);
        // Runs after the picture is loaded, because the text box is sized from the picture's
        // dimensions.
        if (count == 1) spreadAcross(item, row->getContentSize().width);
        row->addChild(item);
    }
    row->setInnerSize({pageWidth * count - kPageOverlap, kPagesHeight});
}
