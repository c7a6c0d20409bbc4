/*
 * Sorts incoming chat lines into a world and a legion queue, keeps the legion's heading, and looks
 * up emoticon pictures by code. The emoticon table is shared by all instances and does not depend
 * on the queues.
 */
#include "data/game/ChatData.h"

#include "data/Lookup.h"
#include "net/data/Chat.pb.h"

namespace {

constexpr const char* kEmoticonPictures[] = {
    "ui_icon_smile.png",  "ui_icon_horny.png",  "ui_icon_jusang.png", "ui_icon_daku.png", "ui_icon_yiwen.png",
    "ui_icon_jingya.png", "ui_icon_haixiu.png", "ui_icon_cry.png",    "ui_icon_fanu.png", "ui_icon_chaojia.png"};

std::vector<ExpressionInfo> makeEmoticons() {
    std::vector<ExpressionInfo> emoticons;
    for (const char* picture : kEmoticonPictures) {
        const std::string path = std::string("wbk/ui/chat/expression/") + picture;
        // The code comes from the position in the picture table: the first is "&&00", the tenth
        // "&&09". Reordering the table would therefore change what existing codes show.
        emoticons.push_back({"&&0" + std::to_string(emoticons.size()), path, path});
    }
    return emoticons;
}

ExpressionInfo emoticonOf(const std::string& code) {
    return copyOrEmpty(findFirst(ChatData::getExpressionVector(), code, &ExpressionInfo::code));
}

}  // namespace

void ChatData::addChatMessageInfo(const VQNet::GCChatMsgData& line) {
    if (line.chattype() == ChatChannel::World) {
        addWorldMsgInfo(line);
    } else {
        // Every channel other than World lands in the legion queue.
        addArmyMsgInfo(line);
    }
}

void ChatData::clearAllDeque() {
    world_.clear();
    legion_.clear();
}

// Writes into the present record, whereas setNewLegionInfo replaces it.
void ChatData::setChatLegionInfo(const VQNet::GCOpenChatPanelData& panel) {
    legionInfo_.setBadge(panel.legion());
    legionInfo_.legionLevel = panel.legionlevel();
    legionInfo_.legionName = panel.legionname();
}

const std::vector<ExpressionInfo>& ChatData::getExpressionVector() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<ExpressionInfo> emoticons = makeEmoticons();
    return emoticons;
}

std::string ChatData::getNormalImagePath(const std::string& code) {
    return emoticonOf(code).normalImage;
}

std::string ChatData::getSelectedImagePath(const std::string& code) {
    return emoticonOf(code).selectedImage;
}
