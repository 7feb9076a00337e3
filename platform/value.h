#pragma once
// A stored value: undefined, Boolean, number, text or a list of values.
// This is what the key-value stores keep and what levels read back.

#include <string>
#include <variant>
#include <vector>

namespace plat {

struct Undefined {
    bool operator==(const Undefined&) const = default;
};

class Value {
  public:
    using List = std::vector<Value>;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(List l) : v_(std::move(l)) {}

    bool isUndefined() const { return std::holds_alternative<Undefined>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isList() const { return std::holds_alternative<List>(v_); }

    // Loose readers: a value of another kind reads as the kind's empty value,
    // so a key never written reads as false, 0, "" or an empty list.
    bool asBool() const;
    double asNumber() const;
    int asInt() const;
    std::string asText() const;
    const List& asList() const;

    // A compact, unambiguous text form used by the store and by tests.
    std::string encode() const;
    static Value decode(const std::string& text, bool* ok = nullptr);

    bool operator==(const Value& o) const { return v_ == o.v_; }

  private:
    std::variant<Undefined, bool, double, std::string, List> v_;
};

} // namespace plat
