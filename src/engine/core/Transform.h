#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// Every object has exactly one Transform, created with it.
// Rotations are Euler angles in degrees (applied z, then x, then y); 2D games use z only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace tr {

// The axes a rotation is given about: the world's, or the object's own.
enum class Space { World = 0, Self = 1 };

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Vec3 localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Vec3 eulerDegrees);
  void SetLocalScale(Vec3 s);

  // World space.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 eulerAngles() const;  // exact for rotations about z; for 3D, with uniform positive scales
  void SetEulerAngles(Vec3 eulerDegrees);
  Vec3 lossyScale() const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  // Turns the object further by Euler degrees (z, then x, then y) about its own axes or
  // the world's. Turns about z alone on an object turned about z alone stay exact.
  void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 localDir) const;  // rotation only

  // Hierarchy. SetParent(nullptr) makes the object a root of the scene.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& other) const;  // itself counts
  Transform& root();
  // Finds a descendant by a path of names relative to this transform ("Gun/Muzzle").
  Transform* Find(const std::string& path) const;

  // --- Drawing ---------------------------------------------------------------------------
  // A move made inside a physics step is drawn blended between where the object stood
  // before that step and where the step left it, by how far the frame has got into the
  // next step (Time::fixedStepFraction): motion at the step rate looks smooth at any frame
  // rate, drawn less than one step behind. Game code reads only the logical position.
  // Anything created, moved outside the steps or placed is drawn where it is; so is a move
  // made in the step that created or placed the object.

  // Puts the object at `p` (world) as a placement: drawn there at once, not slid there
  // (respawn, a passage, a camera cut, a start position).
  void Teleport(Vec3 p);
  // The world position drawn this frame, and its difference to position(), which carries
  // through to the children.
  Vec3 drawnPosition() const { return position() + drawnOffset(); }
  Vec3 drawnOffset() const;

  // Bumps whenever this transform's world position, rotation or scale may have changed
  // (its own setters, or a change of any ancestor or of the parent). Physics compares it
  // with the value it last saw to resync colliders only when needed.
  uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  void Touch();  // marks this subtree's world transform stale
  void UpdateWorld() const;
  void NoteMove(Vec3 before);  // after a write of localPosition_
  void Place();                // drawn where it now is, for the rest of this step
  Vec3 DrawnOffset(uint64_t lastStep, float share) const;

  Vec3 localPosition_{};
  Vec3 localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 1;
  // The local position before the physics step stepMoved_ moved it; placedInStep_: it was
  // created or placed in that step (or since), so it is drawn where it is.
  Vec3 stepFrom_{};
  uint64_t stepMoved_ = 0;
  bool placedInStep_ = true;
  mutable bool worldDirty_ = true;
  mutable float world_[12] = {};  // 3x4 affine, row-major: rotation*scale | translation
  mutable float worldRot_[9] = {};  // rotation only
};

}  // namespace tr
