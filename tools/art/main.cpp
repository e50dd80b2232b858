// Writes the pictures that are derived from tables or from other pictures.

#include <fmt/core.h>

#include "art/generators.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: make_art ASSETS_FOLDER\n");
        return 2;
    }
    art::Files files(argv[1]);
    art::MakeButterflies(files);
    art::MakeLands(files);
    art::MakeThemePreviews(files);
    return files.Failed() ? 1 : 0;
}
