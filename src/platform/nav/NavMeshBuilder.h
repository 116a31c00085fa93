// Bakes the school's boxes and links into a navigation mesh: the Recast solo-mesh pipeline, one tile.
#pragma once

#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSettings.h"

#include <memory>
#include <string>

namespace platform {

class NavMeshBuilder {
  public:
    // nullptr, with the reason in `error`, when nothing walkable comes out (no floor, settings out of range).
    static std::unique_ptr<NavMesh> Build(const NavBakeInput& input, const NavMeshSettings& settings,
                                          std::string& error);
};

}  // namespace platform
