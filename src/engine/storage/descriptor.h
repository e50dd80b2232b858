#pragma once

/// An open file descriptor, closed with it.

#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace engine {

/// Where the process table keeps its own link to each open file, by which a name reaches what a descriptor holds open,
/// whatever has been done to the way to it since.
constexpr std::string_view kOpenFileLinks = "/proc/self/fd/";

/// The process table's link to the open file `descriptor`.
[[nodiscard]] inline std::string OpenFileLink(int descriptor) {
    return std::string(kOpenFileLinks) + std::to_string(descriptor);
}

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int value) : value_(value) {}
    Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(value_, other.value_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value_ >= 0) close(value_);
    }

    [[nodiscard]] int Get() const { return value_; }
    int Release() { return std::exchange(value_, -1); }
    explicit operator bool() const { return value_ >= 0; }

private:
    int value_ = -1;
};

}  // namespace engine
