#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Json.h"
#include "data/Lookup.h"
#include "data/table/TableCell.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

/// The one way of reading a packaged table: a JSON array of rows, of which the first two are headers.
namespace table {

void print(std::string_view text);
/// Prints what is being read to standard output, while debug logging is on.
template <class... Args>
void echo(std::string_view pattern, const Args&... args) {
    if (engine::isLogged(engine::LogLevel::Debug)) print(engine::formatted(pattern, args...));
}
/// Prints a line about a failure to standard output.
void complain(std::string_view line);
/// The echo of one cell.
std::string printJsonInfo(const rapidjson::Value& cell, std::string_view realPattern = " %f");

/// One data row. A cell that is missing or of the wrong type reads as zero or empty, and the row is reported once,
/// unless it is quiet.
class Row {
public:
    Row(std::string_view file, size_t index, const rapidjson::Value& cells, bool quiet = false)
        : file_(file), index_(index), cells_(json::elements(cells)), reported_(quiet) {}

    std::span<const rapidjson::Value> cells() const { return cells_; }
    bool hasText(size_t column) const { return column < cells_.size() && cells_[column].IsString(); }
    bool hasInteger(size_t column) const { return column < cells_.size() && cells_[column].IsInt(); }

    int integer(size_t column) const;
    int64_t integer64(size_t column) const;
    float real(size_t column) const;
    std::string text(size_t column) const;
    /// A text of integers, or a single number.
    std::vector<int> integers(size_t column, std::string_view separator = ";") const;

    /// Fills the fields from consecutive columns, each in the form that its type calls for.
    template <class... Fields>
    void read(size_t column, Fields&... fields) const {
        (readCell(column++, fields), ...);
    }

    /// Reads consecutive columns, one for each letter of `forms`:
    ///
    ///     i  integer           f  real                    p  pair, "1;2"           v  list, "1;2;3" or a number
    ///     l  64-bit integer    t  real, cut to integer    n  pair, or n as (0, n)  m  map, "1;10:2;20"
    ///     s  text              ?  whatever it holds       -  skipped
    TableColumns columns(size_t first, std::string_view forms) const;

private:
    using TypeTest = bool (rapidjson::Value::*)() const;

    const rapidjson::Value* cell(size_t column, TypeTest isWanted) const;
    TableCell cellAs(size_t column, char form) const;
    void readCell(size_t column, int& field) const { field = integer(column); }
    void readCell(size_t column, float& field) const { field = real(column); }
    void readCell(size_t column, std::string& field) const { field = text(column); }
    void readCell(size_t column, engine::Size& field) const;

    std::string_view file_;
    size_t index_;
    std::span<const rapidjson::Value> cells_;
    mutable bool reported_ = false;
};

/// What a reader prints, and what a file that does not parse does to the rows read before.
enum class Manner {
    Echoed,    ///< announces the file and echoes each row; a parse error empties the table
    Emptying,  ///< prints only failures; a parse error empties the table
    Keeping,   ///< prints only failures; a parse error keeps the rows
    Silent,    ///< prints nothing; a parse error keeps the rows
};

enum class Outcome { Read, Missing, Broken };

Outcome forEachRow(const std::string& path, Manner manner, const std::function<void(const Row&)>& visit);

/// Replaces `records` with what `convert` makes of each row. A missing file always keeps them. True when it was read.
template <class Record, class Convert>
bool read(const std::string& path, Manner manner, std::vector<Record>& records, Convert convert) {
    std::vector<Record> fresh;
    const Outcome outcome = forEachRow(path, manner, [&](const Row& row) { fresh.push_back(convert(row)); });
    const bool emptiesOnError = manner == Manner::Echoed || manner == Manner::Emptying;
    if (outcome == Outcome::Read || (outcome == Outcome::Broken && emptiesOnError)) records = std::move(fresh);
    return outcome == Outcome::Read;
}

/// Reports a request for a table that has no file, and fails like a missing one.
bool failUnknownTable();

/// The first row of a level or, for a negative level, the last row of a table whose levels have no gaps.
template <class Record>
const Record* getCurLevelData(const std::vector<Record>& rows, int level) {
    if (level >= 0) return findFirst(rows, level, &Record::level);
    if (rows.empty()) return nullptr;
    const int lastLevel = rows.back().level;
    if (lastLevel == std::ssize(rows) || lastLevel == std::ssize(rows) - 1) return &rows.back();
    complain("Current max level data is error!!!");
    return nullptr;
}

}  // namespace table
