// The account, settings and pending-purchase files as a previous run, or a damaged disk, left them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/game/AccountInfo.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer calls this function many times in one process, so the folder and the silent log
    // are set up once, on the first input.
    static const std::filesystem::path folder = [] {
        engine::setLogSink(engine::LogLevel::Error, [](engine::LogLevel, std::string_view) {});
        std::filesystem::path made = std::filesystem::temp_directory_path() / "fuzz-localfiles";
        std::filesystem::create_directories(made);
        engine::files::setWritableFolder(made);
        return made;
    }();
    const std::string content(reinterpret_cast<const char*>(data), size);
    (void)AccountInfo::damageOf(content);
    // Whatever decode makes of the bytes must also survive being encoded again.
    const AccountInfo account = AccountInfo::decode(content);
    (void)account.encode();

    // All three files get the same bytes, before UserData exists, so whatever it reads of them
    // comes from this input.
    for (const char* name : {"AF", "game_setting.txt", "PI"}) engine::files::replace(folder / name, content);
    UserData user;
    user.readAccount();
    UserData::readSettingInfo();
    // Adds to whatever state the damaged files left behind.
    user.addPurchase("fuzz@/*receipt");
    return 0;
}
