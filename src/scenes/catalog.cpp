#include "scenes/catalog.h"

namespace scenes {

std::vector<SceneDefinition> Catalog() {
    return {};
}

}  // namespace scenes
