/*
 * Chooses the plain-text font by the language type set at each call.
 */
#include "util/FontName.h"

#include "data/game/UserData.h"

const char* FontName::getTextFont() {
    return UserData::shareInstance()->getLanguageAllType() != 0 ? "fonts/Slicker.TTF"
                                                                : "fonts/ShiShangZhongHeiJianTi.TTF";
}
