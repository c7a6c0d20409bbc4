#pragma once

#include <stdexcept>
#include <string>

namespace standin {

/// Thrown to turn a request down: nothing that its handler changed or sent takes effect, and the player is shown the
/// text as a tip.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal(otherwise);
}

/// What `pointer` points at; refuses if it is null.
template <class T>
T& required(T* pointer, const std::string& otherwise) {
    if (!pointer) throw Refusal(otherwise);
    return *pointer;
}

}  // namespace standin
