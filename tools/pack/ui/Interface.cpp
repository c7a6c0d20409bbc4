/*
 * Plans the text table, then the fonts, then the layouts, all from one theme. The extra texts must
 * join the theme first, because the table's rows are made from it right after. One Pictures and
 * one LayoutExpander serve all layouts.
 */
#include "pack/ui/Interface.h"

#include "pack/core/Files.h"
#include "pack/ui/LayoutExpander.h"

namespace pack {

namespace {

/// Like every table, it starts with two header rows.
void planTextTable(Plan& plan, const Theme& theme) {
    std::string table = R"([["row","id","text"],)"
                        "\n"
                        R"(["int","string","string"])";
    int row = 0;
    // Rows count from 1, and each brings the comma and line break before it, so neither the header
    // nor the last row needs special care.
    for (const auto& [id, text] : theme.texts) table += ",\n" + Json::array({++row, id, text.string()}).dump();
    plan.addFile("texts.json", "Data/Texts_EN.json", table + "]\n");
}

void planFont(Plan& plan, const std::string& path, const Json& installed) {
    const std::string file = installed.string();
    // The callback holds copies of path and file, so it does not depend on this function's
    // variables when it runs.
    plan.add(installed.where(), path + file, [=](Output& out) { out.write(path, readFile(file)); });
}

}  // namespace

void planInterface(Plan& plan, const std::map<std::string, std::string>& otherTexts) {
    Theme theme(plan);
    for (const auto& [id, text] : otherTexts) theme.texts.add(id, text, plan);
    plan.attempt([&] { planTextTable(plan, theme); });
    for (const auto& [path, installed] : theme.fonts) planFont(plan, path, installed);

    Pictures pictures(plan, theme);
    LayoutExpander expander(plan, theme, pictures);
    for (const auto& file : plan.sources("*/layouts/*.json")) {
        plan.attempt([&] {
            const Json source = Json::load(file);
            // A layout without a "path" is filed under wbk/ui/ with its source's file name.
            const std::string path = source.string("path", "wbk/ui/" + file.filename().string());
            plan.addFile(source.where(), path, expander.expand(source).dump());
        });
    }
}

}  // namespace pack
