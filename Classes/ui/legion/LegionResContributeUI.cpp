/*
 * Shows a modal popup in which a player gives crystal or star stones to the legion, and keeps it
 * in step with the server. `init` sets the captions and registers the reply handler, then lets
 * `loadData` fill in prices and rewards before `refleshData` draws the counter and buttons from
 * `done_` and `allowed_`. A tap compares the player's funds with the stored price and, if they
 * suffice, sends a request whose type tells the two offers apart. Nothing is marked as spent until
 * the reply arrives: the handler sets `done_`, and `refleshData` turns that into disabled buttons
 * and the success mark.
 */
#include "ui/legion/LegionResContributeUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"

bool LegionResContributeUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionResContributeUI_1.json");
    // The popup's backdrop is clear: the hub stays in view around it.
    for (const char* name : {"Button_close_big", "Button_close_small"}) {
        layout_.button(name).onTap(Sound::Close, [this] { hub().removeLegionResContributeUI(); });
    }
    const std::pair<const char*, const char*> captions[] = {{"Label_zi_contribute", "STR_ALREADY_CONTRIBUTE_NUM"},
                                                            {"Label_zi_ziyuan", "STR_RESOURCE_CONTRIBUTE"},
                                                            {"Label_zi_gaoji", "STR_HEIGH_CONTRIBUTE"},
                                                            {"Label_zi_crystalGeren", "STR_GET_PERSONAL_CONTRIBUTE"},
                                                            {"Label_zi_starstoneGeren", "STR_GET_PERSONAL_CONTRIBUTE"},
                                                            {"Label_zi_crystalGonghui", "STR_ADD_LEGION_MONEY"},
                                                            {"Label_zi_starstonelGonghui", "STR_ADD_LEGION_MONEY"},
                                                            {"Label_contributeSuccess", "STR_CONTRIBUTE_SUCCESS"}};
    // The captions need their final text before `alignAfterCaption` runs further down, because it
    // measures their width.
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    layout_.button("Button_crystal").onTap(Sound::Buy, [this] { crystalButtonCallback(); });
    layout_.button("Button_starstone").onTap(Sound::Buy, [this] { starstoneButtonCallback(); });
    layout_.widget("ImageView_contributeSuccess")->setVisible(false);
    layout_.widget("Label_contributeSuccess")->setVisible(false);
    addContributionEffect(layout_.image("ImageView_crystal"));
    addContributionEffect(layout_.image("ImageView_starstone"));
    if (UserData::shareInstance()->getLanguageAllType() == 1) {
        alignAfterCaption("Label_num_crystalGeren", "Label_zi_crystalGeren");
        alignAfterCaption("Label_num_starstoneGeren", "Label_zi_starstoneGeren");
    }
    onReply(MessageId::LegionContributeReply, this, &LegionResContributeUI::contributeHandleCallback);
    // `loadData` goes first because `refleshData` prints `allowed_`; the other way round the
    // counter would open as 0/0.
    loadData();
    refleshData();
    return true;
}

/// One glow over the offer's picture and one behind it.
void LegionResContributeUI::addContributionEffect(ImageHandle picture) {
    engine::armatures::add("wbk/effect/UI_Contribution_01.png", "wbk/effect/UI_Contribution_01.plist",
                           "wbk/effect/UI_Contribution_01.ExportJson");
    // Pairs of movement index and child depth. The index also ends the child's name, so the two
    // effects on one picture are ContributionEffect0 and ContributionEffect1.
    for (const auto& [movement, depth] : {std::pair{0, 1}, std::pair{1, -1}}) {
        auto* effect = engine::Armature::create("UI_Contribution_01");
        effect->setName(fmt::format("ContributionEffect{}", movement));
        picture->addChild(effect, depth);
        effect->playByIndex(movement);
    }
}

/// English captions are longer: the value follows its caption instead of the card's right edge.
void LegionResContributeUI::alignAfterCaption(const char* value, const char* caption) {
    const LabelHandle label = layout_.label(value);
    const LabelHandle before = layout_.label(caption);
    // With the anchor at the left middle, the x set below is where the value starts, and a longer
    // number grows to the right, away from the caption.
    label->setAnchorPoint({0, 0.5f});
    // The end is the position plus the share of the width to the right of the anchor. A caption at
    // x 100 with anchor 0.5 and width 80 ends at 100 + 0.5 * 80 = 140, so the value starts at 145.
    const float captionEnd = before->getPositionX() + (1 - before->getAnchorPoint().x) * before->getContentSize().width;
    label->setPositionX(captionEnd + 5);
}

/// The success mark goes with the next touch that ends anywhere on the popup.
void LegionResContributeUI::handleTouchEnded(const engine::Touch& /*touch*/) {
    layout_.widget("ImageView_contributeSuccess")->setVisible(false);
    layout_.widget("Label_contributeSuccess")->setVisible(false);
}

// Looks up the contribution row by player level. With no viewed legion, or no row for the level,
// it returns before touching the prices, the allowance or the labels.
void LegionResContributeUI::loadData() {
    const LegionData& store = *GameData::shareInstance()->getLegionData();
    if (store.getViewLegionMsg().empty()) return;
    const int level = GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::PlayerLevel);
    const LegionContributeTemplateData* row = store.getContributeTemplate(level);
    if (!row) return;
    // Kept as well as shown, since the tap handlers compare the player's funds with these prices
    // later.
    crystalPrice_ = row->crystal;
    starPrice_ = row->diamond;
    allowed_ = row->count;
    layout_.label("Label_shuijing_num").showNumber(crystalPrice_);
    layout_.label("Label_starstone_num").showNumber(starPrice_);
    layout_.label("Label_num_crystalGeren").showNumber(row->contribution);
    layout_.label("Label_num_crystalGonghui").showNumber(row->money);
    layout_.label("Label_num_starstoneGeren").showNumber(row->contribution2);
    layout_.label("Label_num_starstoneGonghui").showNumber(row->money2);
}

void LegionResContributeUI::crystalButtonCallback() {
    // Holding exactly the price is enough: at a price of 500, 499 gives the tip and 500 sends the
    // request.
    if (UserData::shareInstance()->getCrystalTotalNum() < crystalPrice_) return tip("STR_HINT_NOT_ENOUGH");
    contribute(kCrystal);
}

void LegionResContributeUI::starstoneButtonCallback() {
    const int64_t held = UserData::shareInstance()->getStarNum();
    // The hub gets the shortfall, not the price: 30 held against a price of 50 reports 20.
    if (held < starPrice_) return hub().showLackStar(starPrice_ - held);
    contribute(kStars);
}

// Changes neither the funds nor `done_`, so the popup looks the same until the reply comes in.
void LegionResContributeUI::contribute(Kind kind) {
    VQNet::CGLegionContributeData request;
    request.set_type(kind);
    send(request);
}

void LegionResContributeUI::refleshData() {
    layout_.label("Label_num_contribute").showNumber(fmt::format("{}/{}", done_, allowed_));
    // `done_` works as a flag with the values 0 and 1, although the label above prints it as a
    // count.
    const bool spent = done_ == 1;
    for (const char* name : {"Button_crystal", "Button_starstone"}) {
        const ButtonHandle button = layout_.button(name);
        if (spent) {
            button.showText("");
        } else {
            button.show("STR_LEGION_CONTRIBUTE");
        }
        button.setAvailable(!spent);
    }
    for (const char* name : {"Layer_ButtonCrystal", "Layer_ButtonStartone_already"})
        layout_.widget(name)->setVisible(spent);
    // Tied to the same flag, so another refresh while the contribution is spent brings back a mark
    // that a touch had hidden.
    layout_.widget("ImageView_contributeSuccess")->setVisible(spent);
    layout_.widget("Label_contributeSuccess")->setVisible(spent);
}

void LegionResContributeUI::contributeHandleCallback(const VQNet::GCLegionContributeData& reply) {
    if (reply.cancontribute()) {
        done_ = 0;
        return;
    }
    done_ = 1;
    refleshData();
    // The own legion page learns from the legion's next view that contributing is done.
    if (LegionMyLegionUI* page = hub().getLegionMyLegionUI()) page->InitData(0);
}
