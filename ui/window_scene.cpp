#include "ui/window_scene.h"

#include <string>

#include "geometry/workspace.h"

namespace {

// The pair's title as the file or dataset name gave it; a pair marked or typed has none.
std::string pairSource() {
    if (polygonsLoaded != 1) {
        return "no polygons";
    }
    std::string title = sourceTitle;
    title.erase(0, title.find_first_not_of(' '));
    return title.empty() ? "entered polygons" : title;
}

}  // namespace

void announceScene(Scene scene) {
    describeScene(pairSource(), scene);
}
