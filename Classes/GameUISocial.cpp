// The screen host's mail, chat and legion screens.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addEmailLayer() {
    notBuiltYet("EmailUI");
}

void GameUI::addChatLayer() {
    notBuiltYet("ChatUI");
}

void GameUI::moveChatLayerCallback() {
    notBuiltYet("ChatUI");
}

void GameUI::updateChatScreen() {
    notBuiltYet("ChatUI");
}

void GameUI::addLegionEnterLayer() {
    notBuiltYet("LegionEnterUI");
}
