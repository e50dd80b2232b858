#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "scenes/kernel_scene.h"
#include "sdk/kernel/kernel.h"
#include "support/app_test.h"
#include "support/journals.h"

namespace support {

/// Runs the game's own kernel object with nothing around it.
class KernelTest : public AppTest {
protected:
    /// `adjust` may change the object before it is created.
    void LaunchKernel(const std::function<void(sdk::Kernel&)>& adjust = {}) {
        Launch([adjust] {
            sdk::Kernel& kernel = scenes::BuildKernel();
            if (adjust) adjust(kernel);
        });
    }

    /// With the default settings, the services have then started and the first fetch has ended.
    void WaitForServices() { Wait(1.5); }

    void StartKernel() {
        LaunchKernel();
        WaitForServices();
    }

    /// What later launches fetch: a JSON object.
    void SetRemoteValues(const std::string& values) {
        settings.push_back(R"({"remoteConfig":{"overrides":)" + values + "}}");
    }
};

}  // namespace support
