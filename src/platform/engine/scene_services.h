// Plain objects that live as long as the current scene, one of each type: a level's context, the
// events of its parts. Each is made on first ask and destroyed when the scene unloads, after the
// scene's objects are gone (their destroy hooks may still reach it); a new scene starts with none.
// Before the first load, what is made in code is a scene of its own and has its own.
//
// A type's place is a number handed out once per type, so finding one is an index, not a search.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace sw {

class SceneServices {
 public:
  SceneServices() = default;
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;
  ~SceneServices() { Clear(); }

  // The scene's T, made (default-constructed) on first ask.
  template <class T>
  [[nodiscard]] T& Get() {
    const size_t place = PlaceOf<T>();
    if (place >= held_.size()) held_.resize(place + 1);
    Held& h = held_[place];
    if (!h.object) {
      h.object = std::make_unique<Holder<T>>();
      h.made = ++made_;
    }
    return static_cast<Holder<T>&>(*h.object).value;
  }

  // Destroys every object, the last made first.
  void Clear();

 private:
  struct Base {
    virtual ~Base() = default;
  };
  template <class T>
  struct Holder final : Base {
    T value;
  };
  struct Held {
    std::unique_ptr<Base> object;
    size_t made = 0;  // order of making
  };

  [[nodiscard]] static size_t NextPlace();
  template <class T>
  [[nodiscard]] static size_t PlaceOf() {
    static const size_t place = NextPlace();
    return place;
  }

  std::vector<Held> held_;
  size_t made_ = 0;
};

}  // namespace sw
