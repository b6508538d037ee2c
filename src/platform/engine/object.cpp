#include "platform/engine/object.h"

namespace sw {
namespace {
uint64_t nextId = 1;
}

// The shared flag is recycled too; it outlives the object while references to it remain.
Object::Object()
    : id_(nextId++),
      liveness_(std::allocate_shared<detail::Liveness>(recycled::Allocator<detail::Liveness>{})) {}

Object::~Object() {
  liveness_->alive = false;
}

}  // namespace sw
