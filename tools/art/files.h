#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace art {

/// One layer of a composed picture.
struct Layer {
    std::string picture;
    glm::vec2 at{};  ///< The layer's centre from the picture's centre, y upward.
    glm::vec2 size{};
    bool flip = false;
    std::string color;  ///< "#rrggbb"; empty leaves the picture as it is.
};

/// A picture that the engine puts together from others, drawn in order.
struct Composition {
    glm::vec2 size{};
    bool gray = false;
    std::vector<Layer> layers;
};

/// The assets folder, as the generators read and write it. A file that cannot be read or written is reported on the
/// standard error and remembered in `Failed`.
class Files {
public:
    explicit Files(std::string root) : root_(std::move(root)) {}

    [[nodiscard]] std::string Read(const std::string& file);
    void Write(const std::string& file, const std::string& text);
    /// Writes the composed picture that the game loads as `picture`.
    void Compose(const std::string& picture, const Composition& composition);

    void Fail(const std::string& message);
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    std::string root_;
    bool failed_ = false;
};

}  // namespace art
