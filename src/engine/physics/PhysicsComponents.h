#pragma once
// Registers the physics components by name (BoxCollider2D, CircleCollider2D,
// PolygonCollider2D, EdgeCollider2D, BoxCollider), so scene and template files
// can name them and Instantiate copies them. Call once at start-up, before the
// first scene loads; calling again does nothing.
namespace tr {

void RegisterPhysicsComponents();

}  // namespace tr
