#include "platform/engine/object.h"

namespace sw {
namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), liveness_(std::make_shared<detail::Liveness>()) {}

Object::~Object() {
  liveness_->alive = false;
}

}  // namespace sw
