#pragma once
// A message payload: a key text and a value of any kind (a 64- or 32-bit integer, a position,
// a text), told apart by its type. Made by the sender for one delivery.
#include <any>
#include <string>

namespace framework {

class KeyValuesUpdate {
public:
    KeyValuesUpdate() = default;
    KeyValuesUpdate(std::string key, std::any values) : Key(std::move(key)), Values(std::move(values)) {}

    // The value when it holds a T, else null.
    template <typename T>
    const T* ValuesAs() const { return std::any_cast<T>(&Values); }

    std::string Key;
    std::any Values;
};

}  // namespace framework
