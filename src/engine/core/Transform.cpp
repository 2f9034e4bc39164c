/*
 * Keeps each object's local position, rotation and scale as the source of truth and derives world
 * values from them on demand. Setters change the local fields and call Touch, which marks the
 * whole subtree stale; readers call UpdateWorld, which refreshes the ancestors first. World-space
 * setters convert through the parent and then use the local ones. Separately, moves made during a
 * physics step are remembered so that drawing can blend between the old and the new position.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace tr {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Rotation matrix (row-major 3x3) for Euler degrees applied z, then x, then y.
void EulerToMatrix(Vec3 e, float* m) {
  const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  m[0] = cy * cz + sy * sx * sz;
  m[1] = -cy * sz + sy * sx * cz;
  m[2] = sy * cx;
  m[3] = cx * sz;
  m[4] = cx * cz;
  m[5] = -sx;
  m[6] = -sy * cz + cy * sx * sz;
  m[7] = sy * sz + cy * sx * cz;
  m[8] = cy * cx;
}

// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, and 725 becomes 5.
float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;  // keep a full turn from showing as 359.9999
  return d;
}

// Reads the angles back from the entries EulerToMatrix fills. asin limits x to -90..90 before
// wrapping, so the result can be a different triple for the same rotation: (120, 0, 0) comes back
// as (60, 180, 180).
Vec3 MatrixToEuler(const float* m) {
  float x, y, z;
  const float sx = -m[5];
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2], m[8]);
    z = std::atan2(m[3], m[4]);
  } else {  // looking straight up or down: fold z into y
    x = sx > 0 ? 1.5707963f : -1.5707963f;
    // Here cos(x) is near 0, so the entries used above carry no angle. What remains is y - z at x
    // = 90 and y + z at x = -90: (90, 30, 10) becomes (90, 20, 0).
    y = std::atan2(-m[6], m[0]);
    z = 0;
  }
  return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

// Gives a times b, so b acts on a vector first. `out` must not overlap a or b, because it is
// written while they are still being read.
void Mul3(const float* a, const float* b, float* out) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
}

Vec3 Apply3(const float* m, Vec3 v) {
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
          m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

// Inverse of a 3x3; false when singular (a zero scale).
bool Invert3(const float* m, float* inv) {
  const float a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  // The determinant grows with the cube of a uniform scale, so a scale below about 0.0001 counts
  // as singular too.
  if (std::fabs(det) < 1e-12f) return false;
  const float s = 1.0f / det;
  inv[0] = A * s;
  inv[1] = -(b * i - c * h) * s;
  inv[2] = (b * f - c * e) * s;
  inv[3] = B * s;
  inv[4] = (a * i - c * g) * s;
  inv[5] = -(a * f - c * d) * s;
  inv[6] = C * s;
  inv[7] = -(a * h - b * g) * s;
  inv[8] = (a * e - b * d) * s;
  return true;
}

// For a pure rotation the transpose is the inverse, which is how the callers use it on worldRot_.
void Transpose3(const float* m, float* t) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) t[c * 3 + r] = m[r * 3 + c];
}
}  // namespace

// Descendants are marked too because their world values depend on this one. That lets UpdateWorld
// trust a clean flag without looking at the ancestors.
void Transform::Touch() {
  ++version_;
  worldDirty_ = true;
  for (Transform* c : children_) c->Touch();
}

// world_ holds three rows of four: the rotation with scale in the first three columns, the
// translation at 3, 7 and 11. worldRot_ is built alongside without any scale, so directions and
// angles can be read from it.
void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  float rot[9];
  EulerToMatrix(localRotation_, rot);
  float lin[9];
  for (int r = 0; r < 3; ++r) {
    lin[r * 3 + 0] = rot[r * 3 + 0] * localScale_.x;
    lin[r * 3 + 1] = rot[r * 3 + 1] * localScale_.y;
    lin[r * 3 + 2] = rot[r * 3 + 2] * localScale_.z;
  }
  if (parent_) {
    parent_->UpdateWorld();
    float plin[9];
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) plin[r * 3 + c] = parent_->world_[r * 4 + c];
    float wl[9];
    Mul3(plin, lin, wl);
    // The parent's rotation and scale act on the local position before its translation is added: a
    // parent at x = 10 with scale 2 puts a child at local x = 3 at world x = 16.
    const Vec3 t = Apply3(plin, localPosition_);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) world_[r * 4 + c] = wl[r * 3 + c];
    world_[3] = t.x + parent_->world_[3];
    world_[7] = t.y + parent_->world_[7];
    world_[11] = t.z + parent_->world_[11];
    Mul3(parent_->worldRot_, rot, worldRot_);
  } else {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) world_[r * 4 + c] = lin[r * 3 + c];
    world_[3] = localPosition_.x;
    world_[7] = localPosition_.y;
    world_[11] = localPosition_.z;
    for (int k = 0; k < 9; ++k) worldRot_[k] = rot[k];
  }
  worldDirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
  const Vec3 before = localPosition_;
  localPosition_ = p;
  // Must follow the assignment, because Place copies the new localPosition_.
  NoteMove(before);
  Touch();
}

// Decides whether a move is blended when drawn. Only moves inside a physics step are; later moves
// in the same step keep the first starting point, so the blend covers the whole step. A move
// outside a step, or after Place in the same step, is shown at once.
void Transform::NoteMove(Vec3 before) {
  const Time& time = gameObject().scene().engine().time;
  const uint64_t step = time.fixedStepCount();
  if (!time.inFixedTimeStep() || (stepMoved_ == step && placedInStep_)) {
    Place();
  } else if (stepMoved_ != step) {
    stepFrom_ = before;  // the first move of this step: where the drawing starts from
    stepMoved_ = step;
    placedInStep_ = false;
  }
}

void Transform::Place() {
  stepFrom_ = localPosition_;
  stepMoved_ = gameObject().scene().engine().time.fixedStepCount();
  placedInStep_ = true;
}

void Transform::Teleport(Vec3 p) {
  SetPosition(p);
  // SetPosition may have noted a starting point for blending; Place overwrites it, so the jump is
  // not drawn as a slide.
  Place();
}

Vec3 Transform::drawnOffset() const {
  const Time& time = gameObject().scene().engine().time;
  return DrawnOffset(time.fixedStepCount(), time.fixedStepFraction());
}

Vec3 Transform::DrawnOffset(uint64_t lastStep, float share) const {
  Vec3 own;
  // For a step that moved x from 0 to 1 and a share of 0.25, the offset is -0.75, which draws the
  // object at 0.25. An object that did not move in the last step gets no offset of its own.
  if (stepMoved_ == lastStep && !placedInStep_) own = (stepFrom_ - localPosition_) * (1 - share);
  if (!parent_) return own;
  // The parent's drawn offset moves the whole subtree; the own one is in the parent's frame.
  parent_->UpdateWorld();
  const float* w = parent_->world_;
  return parent_->DrawnOffset(lastStep, share) +
         Vec3{w[0] * own.x + w[1] * own.y + w[2] * own.z, w[4] * own.x + w[5] * own.y + w[6] * own.z,
              w[8] * own.x + w[9] * own.y + w[10] * own.z};
}
void Transform::SetLocalRotation(Vec3 e) {
  localRotation_ = e;
  Touch();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  UpdateWorld();
  return {world_[3], world_[7], world_[11]};
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  SetLocalPosition(parent_->InverseTransformPoint(p));
}

Vec3 Transform::eulerAngles() const {
  // A root returns its own angles, only wrapped, without the matrix round trip that could give an
  // equivalent but different triple.
  if (!parent_) return {Wrap360(localRotation_.x), Wrap360(localRotation_.y), Wrap360(localRotation_.z)};
  UpdateWorld();
  return MatrixToEuler(worldRot_);
}

void Transform::SetEulerAngles(Vec3 e) {
  if (!parent_) {
    SetLocalRotation(e);
    return;
  }
  parent_->UpdateWorld();
  float want[9], inv[9], local[9];
  EulerToMatrix(e, want);
  // World rotation is the parent's times the local one, so the local one is the parent's inverse
  // times the wanted rotation.
  Transpose3(parent_->worldRot_, inv);
  Mul3(inv, want, local);
  SetLocalRotation(MatrixToEuler(local));
}

void Transform::Rotate(Vec3 e, Space relativeTo) {
  const Vec3 now = relativeTo == Space::Self || !parent_ ? localRotation_ : eulerAngles();
  // With x and y at zero throughout, turns about z simply add up: 350 plus 20 gives 10. This skips
  // the matrices and their rounding.
  if (e.x == 0 && e.y == 0 && now.x == 0 && now.y == 0) {
    const Vec3 turned{0, 0, Wrap360(now.z + e.z)};
    if (relativeTo == Space::Self) SetLocalRotation(turned);
    else SetEulerAngles(turned);
    return;
  }
  float by[9], from[9], to[9];
  EulerToMatrix(e, by);
  EulerToMatrix(now, from);
  if (relativeTo == Space::Self) {
    Mul3(from, by, to);  // the turn comes first, in the object's own frame
    SetLocalRotation(MatrixToEuler(to));
  } else {
    Mul3(by, from, to);
    SetEulerAngles(MatrixToEuler(to));
  }
}

// Multiplies the scales axis by axis and ignores rotation, so the result is not exact for a
// rotated object below an unevenly scaled one.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  UpdateWorld();
  const float* w = world_;
  return {w[0] * local.x + w[1] * local.y + w[2] * local.z + w[3], w[4] * local.x + w[5] * local.y + w[6] * local.z + w[7],
          w[8] * local.x + w[9] * local.y + w[10] * local.z + w[11]};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  UpdateWorld();
  float lin[9], inv[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) lin[r * 3 + c] = world_[r * 4 + c];
  if (!Invert3(lin, inv)) return {};  // a zero scale collapses everything onto the origin
  return Apply3(inv, {world.x - world_[3], world.y - world_[7], world.z - world_[11]});
}

// Uses the rotation alone, so neither position nor scale affects the result and the length is
// kept.
Vec3 Transform::TransformDirection(Vec3 dir) const {
  UpdateWorld();
  return Apply3(worldRot_, dir);
}

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
  if (parent_) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == this) return static_cast<int>(i);
    return -1;
  }
  const auto& roots = gameObject().scene().rootObjects();
  for (size_t i = 0; i < roots.size(); ++i)
    if (&roots[i]->transform() == this) return static_cast<int>(i);
  return -1;
}

// Each part of the path names a direct child of the one before: "Body/Arm" looks for "Body" here,
// then "Arm" below it. Among children with the same name the first wins, and a missing part gives
// null.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject().name == part) {
        next = c;
        break;
      }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("cannot make \"" + gameObject().name + "\" a child of its own descendant \"" +
               newParent->gameObject().name + "\"");
    return;
  }
  // World values and the active state must be taken before parent_ changes, since they are
  // computed through the old parent.
  const Vec3 pos = position();
  const Vec3 rot = eulerAngles();
  const Vec3 scale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  Scene& scene = gameObject().scene();
  scene.RemoveFromParentList(gameObject());
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
  } else {
    scene.roots_.push_back(&gameObject());
  }
  // Without keepWorld the local values stay as they are and now count relative to the new parent.
  if (keepWorld) {
    if (newParent) {
      localPosition_ = newParent->InverseTransformPoint(pos);
      newParent->UpdateWorld();
      float want[9], inv[9], local[9];
      EulerToMatrix(rot, want);
      Transpose3(newParent->worldRot_, inv);
      Mul3(inv, want, local);
      localRotation_ = MatrixToEuler(local);
      const Vec3 ps = newParent->lossyScale();
      // A world scale of 3 under a parent scale of 2 gives 1.5. An axis the parent flattens to 0
      // gets 0 instead of a division by zero.
      localScale_ = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0};
    } else {
      localPosition_ = pos;
      localRotation_ = rot;
      localScale_ = scale;
    }
  }
  Place();  // a new parent is a new frame of reference: nothing to blend from
  Touch();
  // The scene is told only when the effective state differs, and only after links and local values
  // are in place.
  const bool nowActive = gameObject().activeSelf() && (!newParent || newParent->gameObject().activeInHierarchy());
  if (nowActive != wasActive) scene.OnActiveChanged(gameObject(), nowActive);
}

}  // namespace tr
