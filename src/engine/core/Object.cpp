/*
 * Numbers objects from an atomic counter and clears the shared life record when one dies.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace tr {

namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<detail::Life>()), id_(nextInstanceId++) { life_->target = this; }

Object::~Object() { life_->target = nullptr; }

}  // namespace tr
