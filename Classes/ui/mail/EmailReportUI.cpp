#include "ui/mail/EmailReportUI.h"

#include <fmt/format.h>

#include "core/PlayerFactory.h"
#include "data/record/SocialRecords.h"
#include "engine/ui/Label.h"
#include "ui/chat/ChatText.h"
#include "util/FontName.h"

namespace {

enum ReportType { kDefence = 2, kFront = 3 };
constexpr float kOverlap = 7;
constexpr float kIconScale = 0.8f;
/// The resource line's height: a report without it closes up by that much.
constexpr float kResourceLine = 50;
/// The frame's bevelled corners, which keep their size when the frame closes up.
constexpr engine::Insets kFrameCorners{80, 80, 80, 80};

}  // namespace

bool EmailReportUI::init() {
    // The report stands over the mailbox's tabs and list, which are dimmed while it is open. It takes no touch of its
    // own: a tap beside its frame lands on its full-window close, so none reaches the mailbox below.
    dimBackground();
    layout_ = loadCentred("wbk/ui/ui_emailReportUI.json");
    LoadEmailReportPanel();
    return true;
}

void EmailReportUI::LoadEmailReportPanel() {
    layout_.widget("GetRewardLbl")->setVisible(false);
    for (const char* name : {"kuangImg", "waSiImg", "kuangNum", "waSiNum"}) layout_.widget(name)->setVisible(false);
}

void EmailReportUI::setCloseHandler(std::function<void()> handler) {
    for (const char* name : {"closeBtn", "clkBtn"}) layout_.button(name).onTap(Sound::Close, handler);
}

void EmailReportUI::fillReportData(const MailMessage& report) {
    layout_.label("LvNum").showNumber(report.level);
    const LabelHandle name = layout_.label("nameLbl");
    name.showText(chattext::shown(report.name));
    const Layout detail = layout_.widget("detailImg");
    detail->setPositionX(name->getPositionX() + name->getContentSize().width + detail->getContentSize().width / 2);

    if (!report.legion.legionUUID.empty()) {
        layout_.label("LegionInfoLbl").showText(chattext::shown(report.legion.name));
        layout_.image("Legion_Floor")->loadTexture(fmt::format("wbk/ui/icon/legion/{}.png", report.legion.badgeFloor));
        layout_.image("Legion_glyph")->loadTexture(fmt::format("wbk/ui/icon/legion/{}.png", report.legion.badgeGlyph));
    } else {
        layout_.widget("LegionInfoLbl")->setVisible(false);
        layout_.widget("Legion_Floor")->setVisible(false);
    }

    const bool defence = report.mailType == kDefence;
    layout_.label("ReportFightLbl").show(defence ? "STR_OPPONENT_FIGHT" : "STR_SELF_FIGHT");
    layout_.label("ReportFailedLbl").show(defence ? "STR_OPPONENT_FAILED" : "STR_SELF_FAILED");
    if (report.success) {
        layout_.label("Title").show(defence ? "STR_DEFENSE_LOSE" : "STR_FIGHT_WIN");
        layout_.label("GetRewardLbl").show(defence ? "STR_INFO_LOSSRESOURCE" : "STR_INFO_GETRESOURCE");
        for (const char* shown : {"GetRewardLbl", "kuangImg", "waSiImg", "kuangNum", "waSiNum"}) {
            layout_.widget(shown)->setVisible(true);
        }
        layout_.label("kuangNum").showNumber(report.fightCrystal);
        layout_.label("waSiNum").showNumber(report.fightGas);
    } else {
        layout_.label("Title").show(defence ? "STR_DEFENSE_WIN" : "STR_FIGHT_LOSE");
        closeUpResourceLine();
    }
    fillSoldierScroll(layout_.scroll("FightScroll"), report.fight, false);
    fillSoldierScroll(layout_.scroll("FailedScroll"), report.failed, true);
    layout_.widget("FightNone")->setVisible(report.fight.empty());
    layout_.widget("FailedNone")->setVisible(report.failed.empty());
}

/// Without resources the troops follow the opponent's line at once: the frame loses the resource line's height,
/// what lies above the line moves down by half of it and what lies below moves up by the other half.
void EmailReportUI::closeUpResourceLine() {
    const ImageHandle frame = layout_.image("ReportFrame");
    const float line = layout_.widget("GetRewardLbl")->getPositionY();
    for (const auto& child : frame->getChildren()) {
        const float y = child->getPositionY();
        child->setPositionY(y > line ? y - kResourceLine / 2 : y + kResourceLine / 2);
    }
    frame->setSliced(kFrameCorners);
    const engine::Size size = frame->getContentSize();
    frame->setContentSize({size.width, size.height - kResourceLine});
}

void EmailReportUI::fillSoldierScroll(ScrollHandle list, const std::vector<ArmyData>& troops, bool lost) {
    for (size_t index = 0; index < troops.size(); ++index) {
        auto* picture = engine::ImageView::create(PlayerFactory::getSoldierFightPath(troops[index].type, lost, true));
        const engine::Size size = picture->getContentSize();
        if (index == 0) {
            const float needed =
                static_cast<float>(troops.size()) * size.width - kOverlap * static_cast<float>(troops.size() - 1);
            if (needed > list->getContentSize().width) list->setInnerSize({needed, list->getContentSize().height});
        }
        picture->setScale(kIconScale);
        picture->setPosition({(size.width - kOverlap) * static_cast<float>(index) + size.width / 2, size.height / 2});
        auto* count = engine::Label::create(fmt::format("{}", troops[index].num), FontName::getNumberFont(), 24);
        count->setOutline({0, 0, 0, 255}, 1);
        count->setAnchorPoint({1, 0.5f});
        count->setPosition({32, -24});
        picture->addChild(count);
        list->addChild(picture);
    }
}
