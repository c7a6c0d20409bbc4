/*
 * Extends a CLI11 command line with a checked window size and a short failure text. The size
 * option writes into the caller's `Size` during parsing, so that object must outlive it.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Geometry.h"

namespace desktop {

/// Adds `--size WxH` to a command line.
inline void addSizeOption(CLI::App& app, engine::Size& size) {
    const auto parse = [&size](const std::string& text) {
        constexpr int kShortestSide = 320;
        constexpr int kLongestSide = 8192;
        int width = 0;
        int height = 0;
        char rest = 0;
        // The trailing `%c` catches leftovers: "1136x640" fills two fields and passes, "1136x640p"
        // fills three and fails. `%5d` stops after five characters, so no side can overflow an
        // int.
        const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
        if (!wellFormed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
            throw CLI::ValidationError("--size", "give two sides of 320 to 8192 pixels, as in 1136x640");
        }
        size = {width, height};
    };
    app.add_option_function<std::string>("--size", parse, "The window in pixels (1136x640)")->type_name("WxH");
}

/// Makes a wrong command line fail in one line.
inline void failBriefly(CLI::App& app) {
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
}

}  // namespace desktop
