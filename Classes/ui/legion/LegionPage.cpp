/*
 * Looks up a text id and passes its text to the main scene.
 */
#include "ui/legion/LegionPage.h"

#include "data/table/TextReader.h"
#include "main/MainScene.h"

void LegionPage::tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}
