/*
 * Wipes the key-value store first, so that this happens even when no file hook is defined.
 */
#include "sdk/utilities/vorel_helper.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "sdk/prelude.h"

namespace sdk {

void VorelHelper::DeleteAllData() {
    Prefs::DeleteAll();
    if (&FileHandler::DeleteAll == nullptr) return;
    Log::Info("FileHandler");
    FileHandler::DeleteAll();
}

}  // namespace sdk
