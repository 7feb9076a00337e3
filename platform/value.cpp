#include "platform/value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plat {

bool Value::asBool() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    if (auto n = std::get_if<double>(&v_)) return *n != 0 && !std::isnan(*n);
    if (auto s = std::get_if<std::string>(&v_)) return !s->empty();
    return isList();
}

double Value::asNumber() const {
    if (auto n = std::get_if<double>(&v_)) return *n;
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto s = std::get_if<std::string>(&v_)) {
        char* end = nullptr;
        double d = std::strtod(s->c_str(), &end);
        return (end && *end == 0 && !s->empty()) ? d : 0;
    }
    return 0;
}

int Value::asInt() const {
    double d = asNumber();
    if (std::isnan(d) || d > 2e9 || d < -2e9) return 0;
    return static_cast<int>(d);
}

std::string Value::asText() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    if (auto b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
    if (auto n = std::get_if<double>(&v_)) {
        char buf[64];
        if (std::floor(*n) == *n && std::fabs(*n) < 1e15)
            std::snprintf(buf, sizeof buf, "%.0f", *n);
        else
            std::snprintf(buf, sizeof buf, "%.17g", *n);
        return buf;
    }
    if (isList()) return encode();
    return "undefined";
}

const Value::List& Value::asList() const {
    static const List empty;
    if (auto l = std::get_if<List>(&v_)) return *l;
    return empty;
}

// Encoding: u | t | f | n<number>; | s<length>:<bytes> | l<count>:<items>
std::string Value::encode() const {
    if (isUndefined()) return "u";
    if (auto b = std::get_if<bool>(&v_)) return *b ? "t" : "f";
    if (auto n = std::get_if<double>(&v_)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "n%.17g;", *n);
        return buf;
    }
    if (auto s = std::get_if<std::string>(&v_)) return "s" + std::to_string(s->size()) + ":" + *s;
    const auto& l = std::get<List>(v_);
    std::string out = "l" + std::to_string(l.size()) + ":";
    for (const auto& item : l)
        out += item.encode();
    return out;
}

namespace {

bool readCount(const std::string& t, size_t& pos, size_t& count) {
    size_t colon = t.find(':', pos);
    if (colon == std::string::npos || colon == pos || colon - pos > 12) return false;
    count = 0;
    for (size_t i = pos; i < colon; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        count = count * 10 + static_cast<size_t>(t[i] - '0');
    }
    pos = colon + 1;
    return true;
}

bool decodeAt(const std::string& t, size_t& pos, Value& out, int depth) {
    if (pos >= t.size() || depth > 32) return false;
    char tag = t[pos++];
    switch (tag) {
    case 'u':
        out = Value();
        return true;
    case 't':
        out = Value(true);
        return true;
    case 'f':
        out = Value(false);
        return true;
    case 'n': {
        size_t semi = t.find(';', pos);
        if (semi == std::string::npos) return false;
        std::string num = t.substr(pos, semi - pos);
        if (num.empty() ||
            !(num[0] == '-' || (num[0] >= '0' && num[0] <= '9') || num == "inf" || num == "nan"))
            return false;
        char* end = nullptr;
        double d = std::strtod(num.c_str(), &end);
        if (num.empty() || !end || *end) return false;
        pos = semi + 1;
        out = Value(d);
        return true;
    }
    case 's': {
        size_t n = 0;
        if (!readCount(t, pos, n) || pos + n > t.size()) return false;
        out = Value(t.substr(pos, n));
        pos += n;
        return true;
    }
    case 'l': {
        size_t n = 0;
        if (!readCount(t, pos, n) || n > t.size()) return false;
        Value::List items;
        items.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            Value item;
            if (!decodeAt(t, pos, item, depth + 1)) return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

Value Value::decode(const std::string& text, bool* ok) {
    size_t pos = 0;
    Value v;
    bool good = decodeAt(text, pos, v, 0) && pos == text.size();
    if (ok) *ok = good;
    return good ? v : Value();
}

} // namespace plat
