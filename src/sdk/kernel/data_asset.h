#pragma once

namespace sdk {

/// Base of the tables of design-time data that a scene hands to the SDK.
struct DataAsset {
    virtual ~DataAsset() = default;
};

}  // namespace sdk
