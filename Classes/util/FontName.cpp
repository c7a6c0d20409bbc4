#include "util/FontName.h"

#include "data/UserData.h"

const char* FontName::getTextFont() {
    return UserData::shareInstance()->isEnglish() ? "fonts/Slicker.TTF" : "fonts/ShiShangZhongHeiJianTi.TTF";
}
