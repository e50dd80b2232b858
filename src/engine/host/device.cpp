#include "engine/host/device.h"

#include <cstdlib>

#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "engine/net/address.h"

namespace engine {
namespace {

Static<Signal<>> resized;

DisplayInfo Display() {
    return Application::CurrentHost().Display();
}

}  // namespace

Vec2 Screen::Size() {
    return Display().size;
}

Rect Screen::SafeArea() {
    const DisplayInfo display = Display();
    return {{0, display.unsafeBottom}, {display.size.x, display.size.y - display.unsafeTop}};
}

float Screen::DotsPerInch() {
    return Display().dotsPerInch;
}

int Screen::RefreshRate() {
    return Display().refreshRate;
}

Signal<>& Screen::OnResized() {
    return *resized;
}

int Device::MemoryMegabytes() {
    return Application::CurrentHost().MemoryMegabytes();
}

Reachability Device::Network() {
    const std::string network = Settings::GetString("device.network");
    if (network == "none") return Reachability::None;
    return network == "mobile" ? Reachability::Mobile : Reachability::Wifi;
}

std::string Device::Language() {
    const char* variable = std::getenv("LANG");
    const std::string_view locale = variable ? variable : "";
    return std::string(locale.size() > 2 && locale[2] == '_' ? locale.substr(0, 2) : "en");
}

void Device::Vibrate() {
    Application::CurrentHost().Vibrate();
}

void Device::OpenUrl(const std::string& url) {
    const Address address(url);
    if (address.Scheme() != "http" && address.Scheme() != "https") {
        return Log::Info("Not opening {}: it is not a web address", address.Shown());
    }
    // As the library writes it back, so the browser is handed the address that was checked, and as it is shown,
    // without user name, password and login options: a store page needs no login, and the launcher's command line,
    // which holds the address, may be read by every user of the machine while it runs.
    Application::CurrentHost().OpenUrl(address.Shown());
}

}  // namespace engine
