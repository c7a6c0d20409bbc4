#include "ui/legion/LegionResContributeUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"

bool LegionResContributeUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionResContributeUI_1.json");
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
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    layout_.button("Button_crystal").onTap(Sound::Buy, [this] { contribute(kCrystal); });
    layout_.button("Button_starstone").onTap(Sound::Buy, [this] { contribute(kStars); });
    layout_.widget("ImageView_contributeSuccess")->setVisible(false);
    layout_.widget("Label_contributeSuccess")->setVisible(false);
    onReply(MessageId::LegionContributeReply, this, &LegionResContributeUI::contributeHandleCallback);
    loadData();
    refleshData();
    return true;
}

void LegionResContributeUI::loadData() {
    const LegionData& store = *GameData::shareInstance()->getLegionData();
    if (store.getViewLegionMsg().empty()) return;
    const int level = GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::PlayerLevel);
    const LegionContributeTemplateData* row = store.getContributeTemplate(level);
    if (!row) return;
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

void LegionResContributeUI::contribute(Kind kind) {
    const UserData& user = *UserData::shareInstance();
    if (kind == kCrystal && user.getCrystalTotalNum() < crystalPrice_) return tip("STR_HINT_NOT_ENOUGH");
    if (kind == kStars && user.getStarNum() < starPrice_) return tip("STR_HINT_NOT_ENOUGH");
    VQNet::CGLegionContributeData request;
    request.set_type(kind);
    send(request);
}

void LegionResContributeUI::refleshData() {
    layout_.label("Label_num_contribute").showNumber(fmt::format("{}/{}", done_, allowed_));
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
    if (LegionMyLegionUI* page = hub().getLegionMyLegionUI()) {
        page->InitData(0);
        page->setActivityComplate(1);
    }
}
