#include "data/Json.h"
#include "data/game/GameRMS.h"
#include "data/game/UserData.h"
#include "data/table/TableReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace {

constexpr const char* kAccountFile = "AF";
constexpr const char* kSettingsFile = "game_setting.txt";
constexpr const char* kPurchaseFile = "PI";
constexpr const char* kTestAccountFile = "account.txt";

constexpr const char* kSwitchSeparator = "###";

std::string switchText(bool on) {
    return on ? "1" : "0";
}

bool isTestAccount(const std::string& name) {
    constexpr size_t kShortest = 4;
    constexpr size_t kLongest = 6;
    return name.find("bot") != std::string::npos && name.size() >= kShortest && name.size() <= kLongest;
}

}  // namespace

bool UserData::readAccount() {
    const std::optional<std::string> stored = GameRMS::readWholeFile(kAccountFile);
    // An empty file is none that the game wrote: a cut one.
    const AccountDamage damage = !stored           ? AccountDamage::None
                                 : stored->empty() ? AccountDamage::Whole
                                                   : AccountInfo::damageOf(*stored);
    // The next login writes the file again from what this run holds.
    const bool keepsOwnAccount = damage != AccountDamage::None && !getUserPwd().empty();
    accountUnreadable_ = damage != AccountDamage::None && !keepsOwnAccount;
    if (!stored || damage == AccountDamage::Whole || keepsOwnAccount) return keepsOwnAccount;

    const AccountInfo account = getAccountInfo(*stored);
    setUserName(account.userName);
    setUserPwd(damage == AccountDamage::None ? account.password : "");
    setServerName(account.serverName);
    // An empty id is none to sign a guest in with.
    if (!account.deviceUUID.empty()) setDeviceUUID(account.deviceUUID);
    return true;
}

bool UserData::writeAccount() {
    const auto stored = getAccountData({getUserName(), getUserPwd(), getServerName(), getDeviceUUID()});
    const bool written = stored && GameRMS::writeFile(kAccountFile, *stored);
    if (written) accountUnreadable_ = false;
    return written;
}

std::optional<std::string> UserData::readAccountConfig() {
    const std::string content = engine::files::readPackaged(kTestAccountFile).value_or("");
    if (content.empty() || content.front() == '\0') {
        // Only test builds are packaged with this file, so its absence is no news to anybody else.
        table::echo("Read json file error!\n");
        return std::nullopt;
    }
    const rapidjson::Document document = json::parse(content);
    if (document.HasParseError()) table::complain("Get Parse Error!");

    const auto names = json::elements(document);
    const std::string name = names.empty() ? "" : json::text(names.back());
    if (name.empty()) return std::nullopt;
    engine::log("account:%s", name);
    return isTestAccount(name) ? std::optional(name) : std::nullopt;
}

bool UserData::readSettingInfo() {
    const auto switches = TypeCast::string2StringVector(GameRMS::readFile(kSettingsFile), kSwitchSeparator);
    const bool isWellFormed = switches.size() == 2;
    GlobalUtils::m_canPlayBackgroundMusic = !isWellFormed || switches[0] == switchText(true);
    GlobalUtils::m_canPlayEffect = !isWellFormed || switches[1] == switchText(true);
    return isWellFormed;
}

bool UserData::writeSettingInfo() {
    return GameRMS::writeFile(kSettingsFile, switchText(GlobalUtils::m_canPlayBackgroundMusic) + kSwitchSeparator +
                                                 switchText(GlobalUtils::m_canPlayEffect));
}

void UserData::loadPurchasesOnce() {
    if (!purchasesLoaded_) readPurchaseInfo();
}

void UserData::addPurchase(const std::string& entry) {
    loadPurchasesOnce();
    purchases_.push_back(entry);
}

bool UserData::addPurchaseAndSave(const std::string& entry) {
    addPurchase(entry);
    return writePurchaseInfo();
}

void UserData::removePurchase(const std::string& entry) {
    loadPurchasesOnce();
    eraseFirst(purchases_, entry, std::identity());
}

bool UserData::removePurchaseAndSave(const std::string& entry) {
    engine::log("remove purchase info");
    removePurchase(entry);
    return writePurchaseInfo();
}

bool UserData::removeAll() {
    engine::log("remove purchase all");
    purchases_.clear();
    purchasesLoaded_ = true;
    return writePurchaseInfo();
}

bool UserData::readPurchaseInfo() {
    purchases_.clear();
    purchasesLoaded_ = true;
    engine::log("[readPurchaseInfo]");
    return GameRMS::readJason(kPurchaseFile, purchases_);
}

bool UserData::writePurchaseInfo() {
    loadPurchasesOnce();
    engine::log("[writePurchaseInfo]");
    return GameRMS::writeJason(kPurchaseFile, purchases_);
}

bool UserData::readIAPInfo() {
    setPurchaseInfo(GameRMS::readFile(kPurchaseFile));
    return !getPurchaseInfo().empty();
}

bool UserData::writeIAPInfo(const std::string& purchase) {
    return GameRMS::writeFile(kPurchaseFile, purchase);
}
