// The kernel's ways into the tools. They are defined here so that the kernel itself knows no tool.

#include "engine/scene/scene_object.h"
#include "sdk/kernel/kernel.h"
#include "sdk/tools/consoles/on_screen_debug_log.h"
#include "sdk/tools/inspector/vorel_sdk_inspector.h"

namespace sdk {
namespace {

template <class Console>
void OpenConsole(Ref<Console>& own, const char* objectName) {
    if (!Console::Instance() && !own) {
        own = SceneObject::Create(objectName).Add<Console>();
        own->Object().KeepAcrossScenes();
    }
    Console& console = Console::Instance() ? *Console::Instance() : *own;
    console.Object().SetActive(true);
    console.IsShow = true;
}

}  // namespace

void Kernel::AddOnScreenDebugLog() {
    OpenConsole(*onScreenDebugLog, "OnScreenDebugLog");
}

void Kernel::AddOnScreenDebugLog2() {
    OpenConsole(*onScreenDebugLog2, "OnScreenDebugLogForUIDebugLog");
}

void Kernel::ShowSdkInfo() {
    VorelSdkInspector::GetInstance().ShowInfo();
}

}  // namespace sdk
