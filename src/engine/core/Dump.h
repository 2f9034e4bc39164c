#pragma once
// JSON dumps of objects for the command line and tests: every object with its transform,
// its components and every declared field. The format is documented in docs/cli.md.
// (engine/core/Json.h gives the same as nlohmann::json values, for .cpp files only.)
#include <string>

namespace tr {

class GameObject;
class Scene;

// One object with its children. indent < 0 gives one line.
std::string DumpObject(const GameObject& go, int indent = 2);
// Every root object of the scene, as a JSON array.
std::string DumpScene(const Scene& scene, int indent = 2);

}  // namespace tr
