// The kernel's ways into the tools. They are defined here so that the kernel itself knows no tool.

#include "engine/scene/scene_object.h"
#include "sdk/kernel/kernel.h"
#include "sdk/tools/consoles/on_screen_debug_log.h"
#include "sdk/tools/inspector/vorel_sdk_inspector.h"

namespace sdk {
namespace {

template <class Console>
void OpenConsole(const char* objectName) {
    Console* console = Console::Instance();
    if (!console) {
        console = &SceneObject::Create(objectName).Add<Console>();
        console->Object().KeepAcrossScenes();
    }
    console->Object().SetActive(true);
    console->IsShow = true;
}

}  // namespace

void Kernel::AddOnScreenDebugLog() {
    OpenConsole<OnScreenDebugLog>("OnScreenDebugLog");
}

void Kernel::AddOnScreenDebugLog2() {
    OpenConsole<OnScreenDebugLogForUIDebugLog>("OnScreenDebugLogForUIDebugLog");
}

void Kernel::ShowSdkInfo() {
    VorelSdkInspector::GetInstance().ShowInfo();
}

}  // namespace sdk
