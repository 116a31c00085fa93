// Puts navigation into an engine: the mesh and agent system, and the component types content may use.
#pragma once

namespace platform {
class Engine;
// Adds the NavMeshSystem (agents move at TickPhase::Agents) and registers NavMeshSource, OffMeshLink and
// NavAgent with their fields.
void InstallNavigation(Engine& engine);
}  // namespace platform
