/*
 * Reads a packaged JSON table and hands its data rows to a callback one at a time. Each row is
 * wrapped in a Row, whose typed getters all go through one checked cell lookup, so a bad cell
 * becomes a zero or empty value and not a failed read. Whole runs of columns are converted by a
 * string of form letters. The manner of reading decides what is printed, and the outcome tells the
 * caller whether to replace its records.
 */
#include "data/table/TableReader.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <utility>

#include "engine/io/Files.h"
#include "util/TypeCast.h"

namespace table {
namespace {

using rapidjson::Value;

constexpr size_t kHeaderRows = 2;

/// "1;2", with 0 for what is missing.
std::pair<int, int> parseTwoNumbers(std::string_view text) {
    // The resize pads with zeros and drops extra numbers, so both indexes below exist even for an
    // empty text.
    std::vector<int> numbers = TypeCast::string2IntVector(text, ";");
    numbers.resize(2);
    return {numbers[0], numbers[1]};
}

/// Unlike TypeCast's parser, this keeps an entry that lacks a number, and reads that number as 0.
std::map<int, int> parseMap(std::string_view text) {
    std::map<int, int> entries;
    // For a repeated key the first entry stays, because insert does not overwrite: "1;10:1;20"
    // gives 1 the value 10.
    for (const std::string& entry : TypeCast::string2StringVector(text, ":")) entries.insert(parseTwoNumbers(entry));
    return entries;
}

// Integers must be tried before reals, since a real accepts any number and would turn 7 into 7.0.
// An integer too big for int does become a float, and a cell that is neither text nor number is
// reported and reads as 0.
TableCell cellByItsType(const Row& row, size_t column) {
    if (row.hasText(column)) return row.text(column);
    if (row.hasInteger(column)) return row.integer(column);
    return row.real(column);
}

void echoRow(const Row& row) {
    // Checked here as well as in echo, so that no line is built when it would not be printed.
    if (!engine::isLogged(engine::LogLevel::Debug)) return;
    std::string line = "[";
    for (const Value& cell : row.cells()) line += printJsonInfo(cell);
    print(line + "]\n");
}

void reportFailure(const std::string& path, Manner manner, std::string_view complaint) {
    if (manner == Manner::Silent) return;
    complain(complaint);
    engine::reportMissing("table", path);
}

}  // namespace

void print(std::string_view text) {
    // Written by length, so the view needs no terminator and a percent sign in the text is not
    // taken as a format.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void complain(std::string_view line) {
    print(std::string(line) + '\n');
}

std::string printJsonInfo(const Value& cell, std::string_view realPattern) {
    if (cell.IsString()) return engine::formatted(" %s", json::text(cell));
    if (cell.IsInt64()) return engine::formatted(" %lld", cell.GetInt64());
    // Reached only by integers above the signed 64-bit maximum, as the test above takes the rest.
    if (cell.IsUint64()) return engine::formatted(" %llu", cell.GetUint64());
    if (cell.IsNumber()) return engine::formatted(realPattern, cell.GetDouble());
    return engine::formatted("Type :%d", static_cast<int>(cell.GetType()));
}

// The bounds test must come before the type test, which touches the cell. Only the first bad cell
// of a row is logged: exchange sets the flag as it reads it, and a quiet row starts with the flag
// set.
const Value* Row::cell(size_t column, TypeTest isWanted) const {
    const bool exists = column < cells_.size();
    if (exists && (cells_[column].*isWanted)()) return &cells_[column];
    if (!std::exchange(reported_, true)) {
        engine::logError("%s, row %d: column %d %s", file_, index_, column,
                         exists ? "has the wrong type" : "is missing");
    }
    return nullptr;
}

int Row::integer(size_t column) const {
    const Value* value = cell(column, &Value::IsInt);
    return value ? value->GetInt() : 0;
}

int64_t Row::integer64(size_t column) const {
    const Value* value = cell(column, &Value::IsInt64);
    return value ? value->GetInt64() : 0;
}

float Row::real(size_t column) const {
    const Value* value = cell(column, &Value::IsNumber);
    // Clamped while still a double, because converting a value outside the float range is
    // undefined. Integers pass too, so 3 reads as 3.0.
    return value ? static_cast<float>(std::clamp<double>(value->GetDouble(), -FLT_MAX, FLT_MAX)) : 0;
}

std::string Row::text(size_t column) const {
    const Value* value = cell(column, &Value::IsString);
    return value ? json::text(*value) : std::string();
}

std::vector<int> Row::integers(size_t column, std::string_view separator) const {
    // Tested first so that a plain number, 5 giving a list of one 5, is not reported as a text of
    // the wrong type.
    if (hasInteger(column)) return {integer(column)};
    return TypeCast::string2IntVector(text(column), separator);
}

void Row::readCell(size_t column, engine::Size& field) const {
    const auto [width, height] = parseTwoNumbers(text(column));
    field = {width, height};
}

TableCell Row::cellAs(size_t column, char form) const {
    switch (form) {
        case 'i': return integer(column);
        case 'l': return integer64(column);
        case 'f': return real(column);
        // Drops the fraction, 3.9 giving 3. The limits are compared as doubles because a float
        // cannot hold INT_MAX exactly.
        case 't': return static_cast<int>(std::clamp<double>(real(column), INT_MIN, INT_MAX));
        case 's': return text(column);
        case 'n': return hasInteger(column) ? std::pair(0, integer(column)) : cellAs(column, 'p');
        case 'p': return TypeCast::string2IntIntPair(text(column), ":", ";");
        case 'v': return integers(column);
        case 'm': return parseMap(text(column));
        default: return cellByItsType(*this, column);
    }
}

// Keys are column numbers, not positions in the result: from column 1, "i-s" fills 1 and 3 and
// leaves 2 absent.
TableColumns Row::columns(size_t first, std::string_view forms) const {
    TableColumns columns;
    for (size_t i = 0; i < forms.size(); ++i) {
        if (forms[i] != '-') columns.emplace(first + i, cellAs(first + i, forms[i]));
    }
    return columns;
}

Outcome forEachRow(const std::string& path, Manner manner, const std::function<void(const Row&)>& visit) {
    const std::string content = engine::files::readPackaged(path).value_or("");
    // Content that starts with a null byte counts as missing, just like an empty file.
    if (content.empty() || content.front() == '\0') {
        reportFailure(path, manner, "Read json file error!");
        return Outcome::Missing;
    }
    const rapidjson::Document document = json::parse(content);
    if (document.HasParseError()) reportFailure(path, manner, "Get Parse Error!");

    const bool isEchoed = manner == Manner::Echoed;
    if (isEchoed) echo("###start read file:%s###\n", path);
    const auto rows = json::elements(document);
    for (size_t index = kHeaderRows; index < rows.size(); ++index) {
        // The row only views the path and the document, both of which end with this call or soon
        // after, so visit must copy what it wants to keep.
        const Row row(path, index, rows[index], manner == Manner::Silent);
        visit(row);
        if (isEchoed) echoRow(row);
    }
    if (isEchoed) echo("###end read file:%s###\n", path);
    return document.HasParseError() ? Outcome::Broken : Outcome::Read;
}

bool failUnknownTable() {
    complain(engine::formatted("File %s can't find !!!", "Data/"));
    complain("Read json file error!");
    return false;
}

}  // namespace table
