#include "ui/rank/MilitaryRankUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/PlayerData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/reward/RewardLook.h"
#include "util/GlobalUtils.h"

using engine::TouchEvent;

namespace {

constexpr int kPrestigeKey = 3014;
constexpr int kScrollFromGrade = 3;
// The narrowest that a grade's name is set in, so that it still reads.
constexpr float kNarrowestName = 76;
constexpr int kFullScrollPast = 19;
constexpr int kExplainTexts = 4;
constexpr engine::Color kExplainShade{0, 0, 0, 180};
constexpr int kExplainZ = 10;
/// Wider than the window at any size that the rank page is fitted to.
constexpr engine::Size kExplainShadeSize{4000, 4000};

std::string percent(float bonus) {
    return fmt::format("+{:.0f}%", bonus * 100);
}

}  // namespace

bool MilitaryRankUI::init() {
    makeModal();
    return true;
}

void MilitaryRankUI::initData() {
    // The backdrop is a clear layer of the window's size: the base stays as bright as it was behind the screen.
    layout_ = loadFitted("wbk/ui/ui_militaryRankUI.json");
    prestige_ = GameData::shareInstance()->getHumanData()->getPropertyValues(kPrestigeKey);
    grades_ = GameData::shareInstance()->getPlayerData()->getCharacterVector();
}

void MilitaryRankUI::setText(const std::string& nameStringId, int id) {
    layout_.label("Title").show("STR_BUTTON_RANK");
    layout_.image("RankIcon")->loadTexture(PlayerFactory::getRankIconPath(id));
    layout_.label("CurrentRankLabel").show("STR_CURRENT_RANK");
    layout_.label("CurrentRankNum").show(nameStringId);
    layout_.label("PerstigeLabel").show("STR_PRESTIGE");
    layout_.label("PrestigeNum").showNumber(prestige_);
    layout_.label("RankReward").show("STR_RANK_REWARD");
    layout_.label("AttackLabel").show("STR_POPUP_ATK");
    layout_.label("AttackDescribe").show("STR_ADD_ATTACK");
    layout_.label("HpLabel").show("STR_POPUP_HP");
    layout_.label("HpDescribe").show("STR_ADD_HP");
    layout_.label("ResourceLabel").show("STR_RESOURCE_PLUNDER");
    layout_.label("ResourceDescribe").show("STR_ADD_RESOURCE");
    layout_.button("detailBtn").onTouch([this](engine::Widget*, TouchEvent event) { explainCallback(event); });
    layout_.image("detailImg")->loadTexture(RewardLook::common("ui_btn_detail_normal"));
}

void MilitaryRankUI::setChangeText(const CharacterRank& grade) {
    layout_.label("AttackPercent").showNumber(percent(grade.addATK));
    layout_.label("HpPercent").showNumber(percent(grade.addHP));
    layout_.label("ResourcePercent").showNumber(percent(grade.resourcePlundering));
}

void MilitaryRankUI::setCloseButton() {
    for (const char* name : {"DeleteButton", "Button_140"}) {
        layout_.button(name).onTap(Sound::Close, [this] { removeFromParent(); });
    }
}

void MilitaryRankUI::viewNextInfoCallback(int position) {
    if (position < 0 || position >= static_cast<int>(grades_.size())) return;
    const CharacterRank& grade = grades_[static_cast<size_t>(position)];
    setChangeText(grade);
    layout_.label("NextRankName").show(grade.nameStringId);
}

void MilitaryRankUI::removeExplainUI() {
    if (explain_) explain_->removeFromParent();
    explain_ = nullptr;
}

void MilitaryRankUI::explainCallback(TouchEvent event) {
    if (event == TouchEvent::Moved) return;
    if (event == TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
    layout_.image("detailImg")
        ->loadTexture(
            RewardLook::common(event == TouchEvent::Pressed ? "ui_btn_detail_selected" : "ui_btn_detail_normal"));
    if (event != TouchEvent::Released || explain_) return;

    CommonExplainUI* popup = CommonExplainUI::create();
    std::vector<std::string> texts;
    for (int page = 1; page <= kExplainTexts; ++page) texts.push_back(text(fmt::format("STR_INFO_PRESTIGE_{}", page)));
    popup->loadTextData(texts);
    popup->setRemoveCallback([this] { removeExplainUI(); });
    const engine::Size size = popup->getContentSize();
    popup->setPosition({-size.width / 2, -size.height / 2});
    // The explanation lies over the rank's bonuses and the strip's names; a deep shade under it sets them aside, so
    // that the words its frame cuts do not read as part of it. The shade goes with the popup.
    engine::ColorLayer* shade = engine::ColorLayer::create(kExplainShade, kExplainShadeSize);
    shade->setName("ExplainShade");
    shade->setPosition(size.centre() - kExplainShadeSize.centre());
    popup->addChild(shade, -1);
    // In front of the page's close button too, which the popup's touch keeps from a tap meanwhile.
    layout_.image("Background")->addChild(popup, kExplainZ);
    explain_ = popup;
}

MilitaryRankUI::Progress MilitaryRankUI::progressOf(const std::vector<CharacterRank>& grades, int prestige,
                                                    int gradePrestige) {
    Progress progress;
    for (size_t i = 0; i < grades.size(); ++i) {
        if (grades[i].prestige == gradePrestige) progress.grade = static_cast<int>(i);
    }
    const size_t next = static_cast<size_t>(progress.grade) + 1;
    if (grades.empty() || prestige < gradePrestige || prestige >= grades.back().prestige || next >= grades.size()) {
        return progress;
    }
    const float span = static_cast<float>(grades[next].prestige - gradePrestige);
    if (span > 0) progress.fill = static_cast<float>(prestige - gradePrestige) / span * kGradeWidth;
    return progress;
}

void MilitaryRankUI::setGradeShow(int gradePrestige) {
    const ScrollHandle strip = layout_.scroll("RankingScrollview");
    strip->setDirection(engine::ScrollView::Direction::Horizontal);
    const float height = strip->getInnerSize().height;
    const int count = static_cast<int>(grades_.size());
    float itemWidth = kGradeWidth;
    for (int i = 0; i < count; ++i) {
        const CharacterRank& grade = grades_[static_cast<size_t>(i)];
        const Layout item = readLayout("wbk/ui/ui_gradeShowItem.json");
        for (const char* name : {"RankName", "PrestigeNumber"}) {
            const engine::Label* label = item.label(name).get();
            gradeLabels_.push_back({item.label(name).get(), label->getPosition(), item.image("ImageView_30").get(),
                                    label->getStyle().box});
        }
        itemWidth = item->getContentSize().width;
        item->setPosition({static_cast<float>(i) * itemWidth - 20, height - item->getContentSize().height});
        strip->getInnerContainer()->addChild(item, 1);

        engine::Sprite* line = engine::Sprite::create(RewardLook::common("ui_pic_rank_line"));
        if (line) {
            line->setAnchorPoint({0, 1});
            line->setPosition({static_cast<float>(i) * itemWidth + 39, height - 5});
            line->setVisible(i != 0 && i != count - 1);
            strip->getInnerContainer()->addChild(line, 5);
        }
        gradeTicks_.emplace_back(line);
        item.label("RankName").show(grade.nameStringId);
        item.label("PrestigeNumber").showNumber(grade.prestige);
        const ImageHandle icon = item.image("ImageView_30");
        icon->loadTexture(PlayerFactory::getRankIconPath(grade.id));
        icon->setTag(i);
        icon.onTap(Sound::Selected, [this, i] { viewNextInfoCallback(i); });
        item.image("ImageView_22")->setVisible(false);
        const bool first = i == 0;
        const bool last = i == count - 1;
        item.image("firstIcon")->setVisible(first || last);
        if (last) {
            item.image("firstIcon")->setFlipX(true);
            item.image("ImageView_32")->setVisible(false);
            if (prestige_ == grade.prestige) {
                item.image("ImageView_36")->setVisible(true);
                item.image("ImageView_36")->setPosition({55, 134});
                item.image("ImageView_36")->setZOrder(10);
            }
        }
    }
    strip->setInnerSize({static_cast<float>(count) * itemWidth, height});

    if (prestige_ > 0) {
        if (engine::Sprite* frame = engine::Sprite::create(RewardLook::common("ui_pic_rank_loading"))) {
            frame->setAnchorPoint({0, 1});
            frame->setPosition({40, height - 10});
            strip->getInnerContainer()->addChild(frame, 2);
        }
    }
    const Progress progress = progressOf(grades_, prestige_, gradePrestige);
    const float shown = static_cast<float>(progress.grade) * kGradeWidth + progress.fill;
    if (engine::Sprite* bar = engine::Sprite::create(RewardLook::common("ui_pic_rank_loading01"))) {
        bar->setAnchorPoint({0, 1});
        bar->setPosition({40, height - 10});
        bar->setTextureRect({0, 0, shown, bar->getContentSize().height});
        strip->getInnerContainer()->addChild(bar, 1);
    }
    if (progress.grade >= kScrollFromGrade) {
        const float inner = strip->getInnerSize().width;
        strip->scrollToPercent(progress.grade > kFullScrollPast ? 100 : shown / inner * 100);
    }
    strip->onScroll([this](engine::ScrollView::Event) { showWholeNames(); });
    showWholeNames();
}

void MilitaryRankUI::showTrackEnds() {
    // The track's ends in the strip's own space: from the first grade's place to the end of the inner container.
    const auto strip = layout_.scroll("RankingScrollview");
    const float offset = strip->getInnerContainer()->getPositionX();
    const float hidden = strip->getInnerSize().width - strip->getContentSize().width;
    layout_.widget("MoreGradesBefore")->setVisible(offset < -1);
    layout_.widget("MoreGradesAfter")->setVisible(offset > -hidden + 1);
}

void MilitaryRankUI::showWholeNames() {
    // A grade stands in the strip with its name and prestige centred under its badge, a name narrowed at most to a
    // width that still reads; a grade at the strip's edge without that room hides, badge and all, where the track's
    // mark says that more grades lie, rather than show its name off its badge or a badge without a name.
    const engine::Rect view = layout_.scroll("RankingScrollview")->getWorldBounds();
    showTrackEnds();
    std::vector<const engine::Widget*> cramped;
    for (const GradeLabel& grade : gradeLabels_) {
        engine::Label* label = grade.label;
        if (!label || !grade.picture) continue;
        label->setPosition(grade.home);
        label->setMaxWidth(0);
        if (grade.box.width > 0) label->setTextArea(grade.box);
        const engine::Rect drawn = label->getWorldBounds();
        const float perWorld = label->getContentSize().width / std::max(drawn.size.width, 1.0f);
        const float room = 2 * std::min(drawn.centre().x - view.minX(), view.maxX() - drawn.centre().x) * perWorld;
        if (room < std::min(kNarrowestName, label->getContentSize().width)) {
            cramped.push_back(grade.picture.get());
        } else if (room < label->getContentSize().width) {
            if (grade.box.width > 0) label->setTextArea({room, grade.box.height});
            label->setMaxWidth(room);
        }
    }
    for (const GradeLabel& grade : gradeLabels_) {
        engine::Widget* picture = grade.picture;
        if (!grade.label || !picture) continue;
        const bool stands = std::ranges::find(cramped, picture) == cramped.end();
        grade.label->setVisible(stands);
        picture->setVisible(stands);
        picture->setTouchEnabled(stands);
        // A grade that hides takes its mark on the track with it, so that no mark stands over an empty place.
        const auto index = static_cast<size_t>(picture->getTag());
        if (index < gradeTicks_.size() && gradeTicks_[index]) {
            gradeTicks_[index]->setVisible(stands && index != 0 && index + 1 != gradeTicks_.size());
        }
    }
}
