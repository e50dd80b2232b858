#pragma once

/// The sources of the current level and mode that analytics records carry.

#include <string>

namespace sdk {

class ILogParameterValueRetriever {
public:
    virtual ~ILogParameterValueRetriever() = default;

    [[nodiscard]] virtual int LevelDisplay() const = 0;
    [[nodiscard]] virtual std::string Mode() const = 0;
};

class ILogParameterValueRetrieverExtended : public ILogParameterValueRetriever {
public:
    [[nodiscard]] virtual int Phase() const = 0;
    [[nodiscard]] virtual std::string Placement() const = 0;
};

/// Answers with the level and mode that were last stored for analytics.
class DummyLogParameterValueRetriever final : public ILogParameterValueRetriever {
public:
    [[nodiscard]] int LevelDisplay() const override { return UserPropertyLevel(); }
    [[nodiscard]] int Level() const { return UserPropertyLevel(); }
    [[nodiscard]] std::string Mode() const override { return UserPropertyMode(); }

    [[nodiscard]] static int UserPropertyLevel();
    static void SetUserPropertyLevel(int level);
    [[nodiscard]] static std::string UserPropertyMode();
    static void SetUserPropertyMode(const std::string& mode);
};

}  // namespace sdk
