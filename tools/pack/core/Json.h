#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// A fault in a source. Its message starts with the file and the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was written. Objects keep their members' order. Asking a value for the wrong
/// kind, or an object for a member that it lacks, throws a SourceError that points at the value.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    static Json array(std::vector<Json> items = {});
    static Json object();

    /// Comments and trailing commas are allowed.
    static Json parse(const std::string& text, const std::string& fileName);
    static Json load(const std::filesystem::path& file);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool boolean() const;
    double number() const;
    int integer() const { return static_cast<int>(number()); }
    const std::string& string() const;
    const std::vector<Json>& items() const;
    const std::vector<Member>& members() const;

    const Json& operator[](size_t index) const;
    const Json& operator[](std::string_view key) const;
    /// The member, or null if there is none.
    const Json* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    bool boolean(std::string_view key, bool fallback) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    std::string string(std::string_view key, const std::string& fallback) const;

    void push(Json item);
    /// Adds a member, or replaces it in its place.
    void set(std::string_view key, Json value);
    void erase(std::string_view key);

    /// Compact JSON text, which also serves as a job's inputs.
    std::string dump() const;

    /// "file:line".
    std::string where() const;
    /// This value, as if written where `other` was.
    Json placedAt(const Json& other) &&;
    [[noreturn]] void fail(const std::string& message) const;

private:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    class Builder;

    void require(Kind kind, const char* name) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<Member> members_;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
};

}  // namespace pack
