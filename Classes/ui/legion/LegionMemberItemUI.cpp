/*
 * Builds one member row from its layout file and fills it from a member record; init has to run
 * before filling or highlighting, since both look up widgets in layout_.
 */
#include "ui/legion/LegionMemberItemUI.h"

#include "data/record/LegionRecords.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionPictures.h"

bool LegionMemberItemUI::init() {
    LoadLegionMemberItemPanel();
    return true;
}

void LegionMemberItemUI::LoadLegionMemberItemPanel() {
    layout_ = readLayout("wbk/ui/ui_legionMembersItemUI.json");
    addChild(layout_);
    setContentSize(kSize);
    layout_.label("LevelLbl").showNumber("Lv");
}

void LegionMemberItemUI::FillData(const LegionMemberInfoData& member) {
    layout_.label("LevelInfoLbl").showNumber(member.level);
    layout_.label("NameInfoLbl").showText(chattext::shown(member.name));
    const std::string_view position = legionlook::positionText(member.position);
    // A position outside 1 to 5 gives an empty text id. The label is then cleared, because a
    // reused row may still show the previous member's position.
    if (position.empty()) {
        layout_.label("BusinessInfoLbl").showText("");
    } else {
        layout_.label("BusinessInfoLbl").show(position);
    }
    layout_.label("ReputationInfoLbl").showNumber(member.prestige);
    layout_.label("ContributeInfoLbl").showNumber(member.contributeTotal);
}

void LegionMemberItemUI::setHighlighted(bool highlighted) {
    layout_.image("ItemBgImg")
        ->loadTexture(highlighted ? "wbk/ui/common/ui_pic_bg02.png" : "wbk/ui/common/ui_pic_bg01.png");
}
