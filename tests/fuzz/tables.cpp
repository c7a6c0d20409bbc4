// A packaged table, read cell by cell in every form that the game's readers ask for.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/table/TableReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once per process. The Data folder is made here because an output stream creates files
    // but no folders.
    static const std::filesystem::path folder = [] {
        engine::setLogSink(engine::LogLevel::Error, [](engine::LogLevel, std::string_view) {});
        std::filesystem::path made = std::filesystem::temp_directory_path() / "fuzz-tables";
        std::filesystem::create_directories(made / "Data");
        engine::files::setPackagedFolder(made);
        return made;
    }();
    // The temporary stream closes at the end of this statement, so the whole input is on disk
    // before the table is read.
    std::ofstream(folder / "Data/Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    table::forEachRow("Data/Fuzz.json", table::Manner::Silent, [](const table::Row& row) {
        // Goes one past the last cell to try a column that does not exist: a row of 3 cells is
        // read at 0 to 3, an empty one at 0.
        for (size_t column = 0; column < row.cells().size() + 1; ++column) {
            (void)row.integer(column);
            (void)row.integer64(column);
            (void)row.real(column);
            (void)row.text(column);
            (void)row.integers(column);
        }
        (void)row.columns(0, "ifptvlnms?-");
    });
    return 0;
}
