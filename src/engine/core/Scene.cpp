#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace tr {

namespace {
constexpr size_t kNoSlot = static_cast<size_t>(-1);

// Objects of a subtree in depth-first order, as handles: callbacks run while walking may
// destroy or move any of them.
void CollectSubtree(GameObject& go, std::vector<Ref<GameObject>>& out) {
  // The root goes in first; Teardown relies on nodes.front() being it.
  out.emplace_back(&go);
  for (Transform* c : go.transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

Scene::Scene(Engine& engine) : engine_(engine), routines_(std::make_unique<RoutineScheduler>(engine.time)) {}

// The routines are destroyed before the objects, while whatever their frames' locals refer to
// still exists. From then on routines_ is empty, so component destructors must not call
// routines().
Scene::~Scene() {
  // Objects go first without callbacks (the engine is shutting down), then routines and systems.
  routines_.reset();
  roots_.clear();
  behaviours_.clear();
  objects_.clear();
  systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& go = *owned;
  go.objectIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (!builds_.empty()) {
    // The mark holds back Awake and OnEnable until EndBuild; the object joins the innermost open
    // build.
    go.awaitingBuild_ = true;
    builds_.back().push_back(&go);
  }
  if (parent) {
    go.transform_->parent_ = parent;
    parent->children_.push_back(go.transform_);
    go.hierarchyActive_ = parent->gameObject().hierarchyActive_;
  } else {
    roots_.push_back(&go);
  }
  // A new object has no behaviours yet: nothing to wake.
  return go;
}

// --- Lookups ------------------------------------------------------------------------------

static GameObject* FindByName(GameObject& go, const std::string& name) {
  if (!go.activeInHierarchy() || go.IsDestroying()) return nullptr;
  if (go.name == name) return &go;
  for (Transform* c : go.transform().children())
    if (GameObject* f = FindByName(c->gameObject(), name)) return f;
  return nullptr;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash == std::string::npos) {
    for (GameObject* r : roots_)
      if (GameObject* f = FindByName(*r, nameOrPath)) return f;
    return nullptr;
  }
  // "Root/Arm/Hand" gives "Root" and "Arm/Hand". Roots may share a name, so one that lacks the
  // rest of the path does not end the search.
  const std::string first = nameOrPath.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->name != first || !r->activeInHierarchy() || r->IsDestroying()) continue;
    Transform* t = r->transform().Find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy() && !t->gameObject().IsDestroying()) return &t->gameObject();
  }
  return nullptr;
}

static void CollectTagged(GameObject& go, const std::string& tag, std::vector<GameObject*>& out, bool firstOnly) {
  if (!go.activeInHierarchy() || go.IsDestroying()) return;
  if (go.tag == tag) {
    out.push_back(&go);
    if (firstOnly) return;
  }
  for (Transform* c : go.transform().children()) {
    if (firstOnly && !out.empty()) return;
    CollectTagged(c->gameObject(), tag, out, firstOnly);
  }
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* r : roots_) {
    CollectTagged(*r, tag, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* r : roots_) CollectTagged(*r, tag, out, false);
  return out;
}

// --- Lifecycle ----------------------------------------------------------------------------

bool Scene::IsBuilding(const GameObject& go) const { return go.awaitingBuild_; }

void Scene::OnAttached(Component& c) {
  auto* b = c.AsBehaviour();
  if (!b) return;
  b->callIndex_ = behaviours_.size();
  behaviours_.push_back(b);
  b->OnAttached();
  GameObject& go = c.gameObject();
  if (IsBuilding(go) || !go.activeInHierarchy()) return;
  Ref<Behaviour> keep(b);
  b->awoken_ = true;
  b->Awake();
  if (keep && b->enabled_ && go.activeInHierarchy() && !b->enabledCalled_) EnableBehaviour(*b);
}

void Scene::EnableBehaviour(Behaviour& b) {
  if (b.enabledCalled_) return;
  // Set before OnEnable, so that a nested call for the same behaviour returns at once.
  b.enabledCalled_ = true;
  Ref<Behaviour> keep(&b);
  b.OnEnable();
  if (keep && !b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    pendingStart_.emplace_back(&b);
  }
}

void Scene::DisableBehaviour(Behaviour& b) {
  if (!b.enabledCalled_) return;
  b.enabledCalled_ = false;
  b.OnDisable();
}

void Scene::WakeObject(GameObject& go) {
  Ref<GameObject> keep(&go);
  // Index loop: an Awake may add components to its own object.
  for (size_t i = 0; keep && i < go.components_.size(); ++i) {
    auto* b = go.components_[i]->AsBehaviour();
    if (!b || b->IsDestroying()) continue;
    Ref<Behaviour> kb(b);
    if (!b->awoken_) {
      b->awoken_ = true;
      b->Awake();
    }
    if (kb && keep && b->enabled_ && go.activeInHierarchy() && !b->enabledCalled_) EnableBehaviour(*b);
  }
}

void Scene::StopRoutinesOf(GameObject& go) {
  for (auto& c : go.components_)
    if (auto* b = c->AsBehaviour()) routines_->StopAll(*b);
}

void Scene::OnActiveChanged(GameObject& root, bool nowActive) {
  std::vector<Ref<GameObject>> nodes;
  // Only the part of the subtree whose own flags are on follows the change.
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->hierarchyActive_ = nowActive;
    nodes.emplace_back(go);
    const auto& kids = go->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->gameObject().activeSelf_) stack.push_back(&(*it)->gameObject());
  }
  for (auto& ref : nodes) {
    GameObject* go = ref.Get();
    if (!go || IsBuilding(*go) || go->IsDestroying()) continue;
    if (nowActive) {
      if (go->hierarchyActive_) WakeObject(*go);
    } else {
      for (size_t i = 0; i < go->components_.size(); ++i)
        if (auto* b = go->components_[i]->AsBehaviour()) DisableBehaviour(*b);
      StopRoutinesOf(*go);
    }
  }
}

void Scene::BeginBuild() {
  builds_.emplace_back().reserve(4);  // a template copy's few objects, without regrowing
}

void Scene::EndBuild() {
  if (builds_.empty()) return;
  std::vector<GameObject*> list = std::move(builds_.back());
  // The build is closed before anything wakes, so objects that an Awake creates join the enclosing
  // build or, with none open, have their behaviours woken as they are attached.
  builds_.pop_back();
  std::vector<Ref<GameObject>> refs;
  refs.reserve(list.size());
  for (GameObject* go : list) {
    go->awaitingBuild_ = false;
    refs.emplace_back(go);
  }
  for (auto& ref : refs) {
    GameObject* go = ref.Get();
    if (go && go->activeInHierarchy() && !go->IsDestroying()) WakeObject(*go);
  }
}

void Scene::AbandonBuild() {
  if (builds_.empty()) return;
  std::vector<Ref<GameObject>> refs;
  for (GameObject* go : builds_.back()) refs.emplace_back(go);
  builds_.pop_back();
  // Goes from the newest object back. Deleting one also deletes its children, so a handle may
  // already be empty.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it)
    if (GameObject* go = it->Get()) DeleteObject(*go);
}

void Scene::RunPendingStarts() {
  // Starts may create objects whose Start must also run before the first Update; a chain
  // that never ends is cut after kRounds rounds, and the rest wait for the next pass.
  constexpr int kRounds = 64;
  for (int round = 0; round < kRounds && !pendingStart_.empty(); ++round) {
    std::vector<Ref<Behaviour>> list;
    list.swap(pendingStart_);
    for (auto& ref : list) {
      Behaviour* b = ref.Get();
      if (!b) continue;
      // Cleared even when the Start is then skipped. A behaviour disabled before this pass loses
      // its turn, and its next EnableBehaviour can queue it again; with the flag left set it would
      // never start.
      b->startQueued_ = false;
      if (b->started_ || !b->enabledCalled_ || b->IsDestroying() || b->gameObject().IsDestroying()) continue;
      b->started_ = true;
      b->Start();
    }
  }
  if (!pendingStart_.empty())
    Log::Warning("Start steps kept making objects with Start steps of their own: stopped after " +
                 std::to_string(kRounds) + " rounds, " + std::to_string(pendingStart_.size()) +
                 " wait for the next pass");
}

// A newly attached behaviour is not started until RunPendingStarts has reached it, so no frame
// call comes before its Start.
static bool Runs(const Behaviour* b) {
  return b && b->started() && b->enabled() && !b->IsDestroying() && !b->gameObject().IsDestroying() &&
         b->gameObject().activeInHierarchy();
}

void Scene::CallFixedUpdate() {
  // Behaviours attached during the pass lie beyond n and wait for the next one. Deletions only
  // null their slots, so indices below n stay valid; FlushDestroys shrinks the list and must
  // therefore not run inside a pass.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; Runs(b)) b->FixedUpdate();
}

void Scene::CallUpdate() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; Runs(b)) b->Update();
}

void Scene::CallLateUpdate() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; Runs(b)) b->LateUpdate();
}

// --- Destroying ---------------------------------------------------------------------------

void Scene::MarkDestroying(GameObject& go) {
  // The flag goes on each descendant because Runs looks only at the behaviour's own object, not at
  // its parents.
  go.destroying_ = true;
  for (Transform* c : go.transform().children()) MarkDestroying(c->gameObject());
}

void Scene::Destroy(Object& target) {
  if (target.IsDestroying()) return;
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    MarkDestroying(*go);
  } else if (dynamic_cast<Transform*>(&target)) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its object instead");
    return;
  } else {
    target.destroying_ = true;
  }
  destroyQueue_.emplace_back(&target);
}

void Scene::DestroyImmediate(Object& target) {
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    MarkDestroying(*go);
    Teardown(*go);
  } else if (dynamic_cast<Transform*>(&target)) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its object instead");
  } else if (auto* c = dynamic_cast<Component*>(&target)) {
    c->destroying_ = true;
    TeardownComponent(*c);
  }
}

void Scene::FlushDestroys() {
  // OnDestroy may destroy more; a chain that never ends is cut after kRounds rounds, and
  // the rest go at the end of the next frame.
  constexpr int kRounds = 64;
  for (int round = 0; round < kRounds && !destroyQueue_.empty(); ++round) {
    std::vector<RefBase> list;
    list.swap(destroyQueue_);
    for (auto& ref : list) {
      Object* o = ref.GetObject();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        Teardown(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        TeardownComponent(*c);
      }
    }
  }
  if (!destroyQueue_.empty())
    Log::Warning("destroys kept destroying more: stopped after " + std::to_string(kRounds) + " rounds, " +
                 std::to_string(destroyQueue_.size()) + " go at the end of the next frame");
  if (behavioursDirty_) {
    // Closes the gaps and keeps the call order. In [A, null, C], C moves from index 2 to 1, and
    // its callIndex_ must follow or teardown would no longer find its slot.
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->callIndex_ = i;
    behavioursDirty_ = false;
  }
}

void Scene::Teardown(GameObject& root) {
  std::vector<Ref<GameObject>> nodes;
  CollectSubtree(root, nodes);
  for (auto& ref : nodes) {
    GameObject* go = ref.Get();
    if (!go) continue;
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (auto* b = go->components_[i]->AsBehaviour()) DisableBehaviour(*b);
    StopRoutinesOf(*go);
  }
  for (auto& ref : nodes) {
    GameObject* go = ref.Get();
    if (!go) continue;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      auto* b = go->components_[i]->AsBehaviour();
      if (b && b->awoken_) {
        b->awoken_ = false;  // OnDestroy once
        b->OnDestroy();
      }
    }
    StopRoutinesOf(*go);  // an OnDestroy may have started one
  }
  if (GameObject* go = nodes.front().Get()) DeleteObject(*go);
}

void Scene::TeardownComponent(Component& c) {
  GameObject& go = c.gameObject();
  Ref<Component> keep(&c);
  if (auto* b = c.AsBehaviour()) {
    DisableBehaviour(*b);
    routines_->StopAll(*b);
    if (keep && b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
    if (!keep) return;
    routines_->StopAll(*b);
    if (b->callIndex_ != kNoSlot && b->callIndex_ < behaviours_.size() && behaviours_[b->callIndex_] == b) {
      behaviours_[b->callIndex_] = nullptr;
      behavioursDirty_ = true;
    }
  }
  auto& list = go.components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      std::unique_ptr<Component> dying = std::move(*it);
      list.erase(it);
      break;
    }
  }
}

void Scene::RemoveFromParentList(GameObject& go) {
  Transform& t = go.transform();
  if (t.parent_) {
    auto& kids = t.parent_->children_;
    kids.erase(std::remove(kids.begin(), kids.end(), &t), kids.end());
    t.parent_ = nullptr;
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &go), roots_.end());
  }
}

void Scene::DeleteObject(GameObject& go) {
  while (!go.transform().children_.empty()) DeleteObject(go.transform().children_.back()->gameObject());
  for (auto& c : go.components_) {
    if (auto* b = c->AsBehaviour()) {
      routines_->StopAll(*b);
      if (b->callIndex_ < behaviours_.size() && behaviours_[b->callIndex_] == b) {
        behaviours_[b->callIndex_] = nullptr;
        behavioursDirty_ = true;
      }
    }
  }
  RemoveFromParentList(go);
  for (auto& build : builds_) build.erase(std::remove(build.begin(), build.end(), &go), build.end());
  // Swap-remove from the owner list.
  const size_t idx = go.objectIndex_;
  std::unique_ptr<GameObject> dying = std::move(objects_[idx]);
  if (idx + 1 != objects_.size()) {
    objects_[idx] = std::move(objects_.back());
    objects_[idx]->objectIndex_ = idx;
  }
  objects_.pop_back();
  dying.reset();
}

void Scene::UnloadObjects() {
  std::vector<Ref<GameObject>> doomed;
  // Only roots are asked: a persistent child of an ordinary root goes with it.
  for (GameObject* r : roots_)
    if (!r->persistent_ && !r->awaitingBuild_) doomed.emplace_back(r);  // the scene being built stays
  for (auto& ref : doomed)
    if (GameObject* go = ref.Get()) {
      MarkDestroying(*go);
      Teardown(*go);
    }
  // Also carries out destroys queued earlier or by the teardown callbacks, and compacts
  // behaviours_.
  FlushDestroys();
}

}  // namespace tr
