/*
 * Wraps a parsed TOML tree so that its parts can be read by type. Load parses a file, List and
 * Table hand out its parts as further Values, and the readers go through As, which fails at the
 * node's own line when the type differs. The parts share ownership of the tree, so they may
 * outlive the Value they came from.
 */
#include "content/value.h"

#include "platform/system/code_page_932.h"
#include "platform/system/utf8.h"

namespace velmora::content {
namespace {

constexpr std::size_t MaxNameLength = 17;

[[noreturn]] void FailAt(const toml::source_region& where, std::string_view reason) {
    throw ContentError(*where.path + ':' + std::to_string(where.begin.line) + ": " + std::string(reason));
}

} // namespace

Value Value::Load(const std::filesystem::path& file) {
    try {
        return Value(std::make_shared<toml::table>(toml::parse_file(file.string())));
    } catch (const toml::parse_error& error) {
        FailAt(error.source(), error.description());
    }
}

void Value::Fail(const std::string& reason) const {
    FailAt(node_->source(), reason);
}

// The type must match exactly, as nothing is converted. A scalar comes back as a toml::value,
// which callers dereference once more. The return type is deduced, so this body has to stay above
// its users.
template <typename T>
const auto& Value::As(const std::string& expected) const {
    const auto* typed = node_->as<T>();
    if (typed == nullptr) {
        Fail("expected " + expected);
    }
    return *typed;
}

bool Value::Flag() const {
    return *As<bool>("true or false");
}

int Value::Integer(int min, int max) const {
    const std::string expected = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    const std::int64_t number = *As<std::int64_t>(expected);
    // The comparison is made in 64 bits before the cast, so 5,000,000,000 is refused instead of
    // wrapping into the range.
    if (number < min || number > max) {
        Fail("expected " + expected);
    }
    return static_cast<int>(number);
}

// TOML keeps whole numbers and floats apart, so As<double> alone would refuse a plain 2.
double Value::Number() const {
    return node_->is_integer() ? static_cast<double>(*As<std::int64_t>("a number")) : *As<double>("a number");
}

std::string Value::Text() const {
    return *As<std::string>("a text in quotes");
}

std::string Value::Name() const {
    std::string name = Text();
    if (name.empty() || DecodeUtf8(name).size() > MaxNameLength) {
        Fail("a name has 1 to " + std::to_string(MaxNameLength) + " characters");
    }
    // There and back, because a few characters are converted one way only.
    Cp932Codec codec;
    // A name that cannot be converted turns into an empty text, which differs from a name known by
    // now not to be empty, so both failures end in the same message.
    if (codec.FromBytes(codec.ToBytes(name).value_or("")) != name) {
        Fail('"' + name + "\" has a character outside code page 932");
    }
    return name;
}

std::vector<Value> Value::List(std::size_t min, std::size_t max) const {
    std::vector<Value> list;
    for (const toml::node& element : As<toml::array>("a list")) {
        list.push_back(Part(element));
    }
    if (list.size() < min) {
        Fail("expected a list of at least " + std::to_string(min));
    }
    if (list.size() > max) {
        Fail("expected a list of at most " + std::to_string(max));
    }
    return list;
}

Names<Value> Value::Table() const {
    Names<Value> table;
    // The result is sorted by key and the file's order is lost, so lists serve for what is
    // numbered by place.
    for (const auto& [key, node] : As<toml::table>("a table")) {
        table.emplace(key.str(), Part(node));
    }
    return table;
}

} // namespace velmora::content
