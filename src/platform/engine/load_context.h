// What field codecs need from the loader while a file is read: where they are (for errors),
// references resolved after the whole file exists, templates and assets by name.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace sw {

class GameObject;
class Asset;

// A data file that cannot be loaded; the message names the file, the object and the field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoadContext {
 public:
  virtual ~LoadContext() = default;

  std::string file;
  std::string object;
  std::string component;
  std::vector<std::string> fieldPath;

  // "<file>: object '<o>': component '<C>': field '<f>'" for the current position.
  [[nodiscard]] std::string Where() const;
  [[noreturn]] void Fail(const std::string& what) const;

  // Runs `work` once every object of the file exists (references may point forward).
  virtual void Defer(std::function<void()> work) = 0;
  // The object at "<id>" or "<id>/<child index>/..."; throws LoadError naming `where`.
  virtual GameObject* ResolveRef(const std::string& path, const std::string& where) = 0;
  virtual GameObject* LoadTemplate(const std::string& name) = 0;
  virtual Asset* LoadAsset(const std::string& name, std::type_index type) = 0;

  class FieldScope {
   public:
    FieldScope(LoadContext& c, std::string name) : ctx_(c) {
      ctx_.fieldPath.push_back(std::move(name));
    }
    ~FieldScope() { ctx_.fieldPath.pop_back(); }

   private:
    LoadContext& ctx_;
  };
};

}  // namespace sw
