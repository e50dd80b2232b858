#pragma once

/// Wiping what the app has stored.

namespace sdk {

/// An app that saves files besides the key-value store defines `DeleteAll`. The symbol is weak, so it is null in one
/// that does not, such as this game.
struct FileHandler {
    [[gnu::weak]] static void DeleteAll();
};

class VorelHelper {
public:
    /// Makes the next launch a first one.
    static void DeleteAllData();
};

/// The place for constants that the whole SDK shares; so far each belongs to one class.
struct VorelSdkContants {};

}  // namespace sdk
