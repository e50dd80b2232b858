/*
 * Derives the listed form of a device id from whatever id the concrete bridge reports.
 */
#include "platform/device/device_bridge.h"

#include "engine/core/strings.h"
#include "engine/net/crypto.h"

namespace platform {

std::string DeviceBridge::HashedDeviceId() const {
    const std::string id = DeviceId();
    // Even an empty text has a digest, so hashing it would make a missing id look real.
    return id.empty() ? id : ToUpper(HexDigest(DigestKind::Md5, id));
}

}  // namespace platform
