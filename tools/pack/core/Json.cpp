/*
 * Parses JSON text into a tree of values that know their file and line, gives checked access to
 * them, and writes them back as text. While parsing, rapidjson pulls characters from LineStream,
 * which counts lines, and sends events to Json::Builder, which stamps each value with the current
 * line. The typed getters go through require(), and faults leave through fail(), which puts
 * where() in front of the message. The text from dump() leaves positions out, so equal trees give
 * equal text wherever they were written.
 */
#include "pack/core/Json.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

#include "pack/core/Files.h"

namespace pack {

namespace {

/// A rapidjson input stream that counts lines.
struct LineStream {
    using Ch = char;

    // At the end this reads the string's own terminator, and '\0' is what rapidjson takes as the
    // end of input. Take() does not move past it, so repeated reads there stay in range.
    Ch Peek() const { return text[position]; }
    Ch Take() {
        if (Peek() == '\n') ++line;
        return position < text.size() ? text[position++] : '\0';
    }
    size_t Tell() const { return position; }
    // The reader's stream concept asks for the Put functions, but only parsing in place uses them.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    size_t PutEnd(Ch*) { return 0; }

    const std::string& text;
    size_t position = 0;
    int line = 1;
};

void write(const Json& value, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    if (value.isObject()) {
        writer.StartObject();
        for (const auto& [key, member] : value.members()) {
            writer.Key(key.c_str());
            write(member, writer);
        }
        writer.EndObject();
    } else if (value.isArray()) {
        writer.StartArray();
        for (const Json& item : value.items()) write(item, writer);
        writer.EndArray();
    } else if (value.isString()) {
        writer.String(value.string().c_str());
    } else if (value.isNumber()) {
        const double number = value.number();
        // A whole number goes out without a fraction, so 3 and 3.0 in a source both give 3, while
        // 2.5 stays 2.5.
        number == std::floor(number) ? writer.Int64(static_cast<int64_t>(number)) : writer.Double(number);
    } else if (value.isBool()) {
        writer.Bool(value.boolean());
    } else {
        writer.Null();
    }
}

}  // namespace

/// Builds the tree from the reader's events.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Json::Builder> {
public:
    Builder(const LineStream& stream, const std::string& file)
        : stream_(stream), file_(std::make_shared<const std::string>(file)) {}

    bool Null() { return add(located({})); }
    bool Bool(bool value) { return add(located(value)); }
    bool Double(double value) { return add(located(value)); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    // Numbers are all held as double, which keeps whole numbers exact up to 2^53.
    bool Int64(int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(uint64_t value) { return Double(static_cast<double>(value)); }
    bool String(const char* text, rapidjson::SizeType size, bool) { return add(located(std::string(text, size))); }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        // The null is a placeholder: the reader sends the member's value next, and add() puts it
        // into the last member. A repeated key gets a second entry.
        open_.back().members_.emplace_back(std::string(text, size), Json());
        return true;
    }
    bool StartObject() { return open(object()); }
    bool StartArray() { return open(array()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    Json root;

private:
    Json located(Json value) const {
        value.file_ = file_;
        value.line_ = stream_.line;
        return value;
    }

    bool open(Json container) {
        open_.push_back(located(std::move(container)));
        return true;
    }

    bool close() {
        // The container leaves the stack before add() runs, so that add() sees its parent on top,
        // or an empty stack if it was the root.
        Json container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    bool add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().items_.push_back(std::move(value));
        } else {
            open_.back().members_.back().second = std::move(value);
        }
        return true;
    }

    const LineStream& stream_;
    std::shared_ptr<const std::string> file_;
    // The containers begun but not yet ended, innermost last. Children are moved into their parent
    // only when complete.
    std::vector<Json> open_;
};

// A bool shares number_ as 1 or 0; kind_ tells the two apart.
Json::Json(bool value) : kind_(Kind::Bool), number_(value) {}
Json::Json(int value) : kind_(Kind::Number), number_(value) {}
Json::Json(double value) : kind_(Kind::Number), number_(value) {}
Json::Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
// Without this overload a string literal would become a bool, because C++ prefers the built-in
// conversion from pointer to bool over one to std::string.
Json::Json(const char* value) : Json(std::string(value)) {}

Json Json::array(std::vector<Json> items) {
    Json value;
    value.kind_ = Kind::Array;
    value.items_ = std::move(items);
    return value;
}

Json Json::object() {
    Json value;
    value.kind_ = Kind::Object;
    return value;
}

Json Json::parse(const std::string& text, const std::string& fileName) {
    LineStream stream{text};
    Builder builder(stream, fileName);
    constexpr unsigned kFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        // The stream stands where the reader gave up, so its line is the line of the fault.
        throw SourceError(fmt::format("{}:{}: {}", fileName, stream.line, rapidjson::GetParseError_En(result.Code())));
    }
    return std::move(builder.root);
}

Json Json::load(const std::filesystem::path& file) {
    return parse(readFile(file), file.string());
}

void Json::require(Kind kind, const char* name) const {
    if (kind_ != kind) fail(fmt::format("expected {}, found {:.60}", name, dump()));
}

bool Json::boolean() const {
    require(Kind::Bool, "true or false");
    return number_ != 0;
}

double Json::number() const {
    require(Kind::Number, "a number");
    return number_;
}

const std::string& Json::string() const {
    require(Kind::String, "a string");
    return string_;
}

const std::vector<Json>& Json::items() const {
    require(Kind::Array, "an array");
    return items_;
}

const std::vector<Json::Member>& Json::members() const {
    require(Kind::Object, "an object");
    return members_;
}

const Json& Json::operator[](size_t index) const {
    // items() also checks that this is an array. Index 2 in an array of two reports "expected at
    // least 3 items".
    if (index >= items().size()) fail(fmt::format("expected at least {} items", index + 1));
    return items_[index];
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = find(key);
    // A missing member has no line of its own, so the error points at the object that lacks it.
    if (!member) fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

// Searches in written order, so of repeated keys the first wins. The pointer refers into members_
// and may dangle after set() or erase().
const Json* Json::find(std::string_view key) const {
    for (const auto& [name, member] : members()) {
        if (name == key) return &member;
    }
    return nullptr;
}

bool Json::boolean(std::string_view key, bool fallback) const {
    const Json* member = find(key);
    // The fallback stands in only for an absent member; one of the wrong kind, null included,
    // still throws.
    return member ? member->boolean() : fallback;
}

double Json::number(std::string_view key, double fallback) const {
    const Json* member = find(key);
    return member ? member->number() : fallback;
}

int Json::integer(std::string_view key, int fallback) const {
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(number(key, fallback));
}

std::string Json::string(std::string_view key, const std::string& fallback) const {
    const Json* member = find(key);
    return member ? member->string() : fallback;
}

void Json::push(Json item) {
    require(Kind::Array, "an array");
    items_.push_back(std::move(item));
}

void Json::set(std::string_view key, Json value) {
    require(Kind::Object, "an object");
    const auto member = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.first == key; });
    if (member == members_.end()) {
        members_.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

void Json::erase(std::string_view key) {
    // Removes every member with this key. Unlike set() it does not check the kind: members_ is
    // empty in other values, so nothing happens there.
    std::erase_if(members_, [&](const Member& member) { return member.first == key; });
}

std::string Json::dump() const {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    write(*this, writer);
    return text.GetString();
}

std::string Json::where() const {
    // Only parsed values, and those that went through placedAt(), can have a file; values built in
    // code have none.
    return file_ ? fmt::format("{}:{}", *file_, line_) : "(generated)";
}

Json Json::placedAt(const Json& other) && {
    // Only this value moves; the items and members inside it keep their own positions.
    file_ = other.file_;
    line_ = other.line_;
    return std::move(*this);
}

void Json::fail(const std::string& message) const {
    throw SourceError(where() + ": " + message);
}

}  // namespace pack
