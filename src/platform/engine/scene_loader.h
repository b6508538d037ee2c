// Internal: reads scenes, templates and assets from JSON into objects that are not yet live.
// Every error is a LoadError naming the file, the object, the component and the field.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"

namespace sw {

class SceneLoader {
 public:
  // The root objects of content/scenes/<name>.json.
  static std::vector<GameObject*> BuildScene(const std::string& name);
  // The same from JSON text; `label` names it in messages.
  static std::vector<GameObject*> BuildSceneFromText(const std::string& text,
                                                     const std::string& label);
  // The root of content/templates/<name>.json, as a template.
  static GameObject* BuildTemplate(const std::string& name);
  // content/assets/<name>.json, which must hold a described asset type.
  static std::unique_ptr<Asset> BuildAsset(const std::string& name);
  static std::unique_ptr<Asset> BuildAssetFromText(const std::string& text,
                                                   const std::string& label);
};

}  // namespace sw
