#pragma once
// Values of every kind, written by the helper process and read back by the tests.

#include "platform/value.h"

#include <map>
#include <string>

namespace store_test {

using plat::Value;

inline std::map<std::string, Value> sampleValues() {
    using namespace std::string_literals;
    return {
        {"door open", Value(true)},
        {"lamp on", Value(false)},
        {"tries", Value(-3)},
        {"time left", Value(12.625)},
        {"tiny", Value(1e-300)},
        {"code", Value("4:2;s1:x")},
        {"empty text", Value("")},
        {"bytes", Value("a\0b\xff"s)},
        {"inventory", Value(Value::List{Value("key"), Value(Value::List{Value(1), Value()}), Value::List{}})},
        {"", Value("the empty key")},
    };
}

} // namespace store_test
