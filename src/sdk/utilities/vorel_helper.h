#pragma once

#include "engine/storage/prefs.h"
#include "sdk/prelude.h"

namespace sdk {

class VorelHelper {
public:
    /// Makes the next launch a first one. The app keeps no saved files besides the key-value store.
    static void DeleteAllData() { Prefs::DeleteAll(); }
};

}  // namespace sdk
