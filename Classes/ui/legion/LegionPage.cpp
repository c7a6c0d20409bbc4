#include "ui/legion/LegionPage.h"

#include "MainScene.h"
#include "data/table/TextReader.h"

void LegionPage::tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}
