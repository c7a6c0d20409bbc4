#include "ui/legion/LegionSearchUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/table/TextReader.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/widget/InputBox.h"

bool LegionSearchUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionSearchUI.json");
    layout_.label("NotFoundLbl").show("STR_SEARCH_LEGION_NULL");
    layout_.label("LegionNameLbl").show("STR_HINT_LEGION_NAME");
    layout_.button("SearchBtn").show("STR_BUTTON_SEARCH_LEGION");
    layout_.button("SearchBtn").onTap(Sound::Search, [this] { SearchBtnClk(); });
    layout_.label("InputTipLbl").show("STR_HINT_LEGION_REMINDER");
    engine::EditBox* name =
        makeInputBox("LegionSearchBox",
                     {.size = {440, 40}, .background = "wbk/ui/common/ui_pic_bg04.png", .maxLength = kLongestName},
                     hub().screenScale());
    layout_.widget("LegionNameBgImg")->addChild(name);
    name_ = name;
    onReply(MessageId::SearchLegionsReply, this, &LegionSearchUI::searchLegionsDataHandleCallback);
    Clear();
    return true;
}

void LegionSearchUI::setPresent(bool present) {
    LegionPage::setPresent(present);
    if (name_) {
        name_->setVisible(present);
        name_->setTouchEnabled(present);
    }
}

void LegionSearchUI::Clear() {
    if (name_) name_->setText("");
    layout_.widget("InputTipLbl")->setVisible(true);
    for (const char* hidden : {"ResultInfoLbl", "NotFoundImg", "NotFoundLbl", "ImageView_1866"}) {
        layout_.widget(hidden)->setVisible(false);
    }
    layout_.list("SearchResultScrowView").setActive(false);
}

void LegionSearchUI::SearchBtnClk() {
    const std::string name = name_ ? name_->getText() : "";
    if (name.empty()) return tip("STR_HINT_LEGION_REMINDER");
    searched_ = name;
    VQNet::CGSearchLegionsData request;
    request.set_name(name);
    send(request);
}

void LegionSearchUI::searchLegionsDataHandleCallback(const VQNet::GCSearchLegionsData& reply) {
    GameData::shareInstance()->setSearchLegionData(reply);
    openIndex_ = -1;
    const bool none = reply.total() < 1;
    layout_.list("SearchResultScrowView").setActive(!none);
    fillTableView();
    layout_.widget("InputTipLbl")->setVisible(false);
    TextReader& texts = *TextReader::shareInstance();
    layout_.label("ResultInfoLbl")
        .showText(fmt::format("{} \"{}\" {}", texts.getText("STR_HINT_SHOW_ONE"), chattext::shown(searched_),
                              texts.getText("STR_HINT_SHOW_TWO")));
    for (const char* name : {"NotFoundImg", "NotFoundLbl", "ImageView_1866"}) layout_.widget(name)->setVisible(none);
}

void LegionSearchUI::fillTableView() {
    found_ = GameData::shareInstance()->getLegionInfoData(true);
    engine::ListView* list = layout_.list("SearchResultScrowView");
    list->removeAllItems();
    for (int index = 0; index < static_cast<int>(found_.size()); ++index) {
        list->addItem(hub().legionRow(found_[static_cast<size_t>(index)], index, index == openIndex_,
                                      [this, index] { toggleRow(index); }));
    }
    list->refresh();
    list->scrollToTop();
}

void LegionSearchUI::toggleRow(int index) {
    openIndex_ = openIndex_ == index ? -1 : index;
    fillTableView();
}
