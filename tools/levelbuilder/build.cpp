/*
 * Assembles the generated content from a description and turns it into file texts. Build gathers
 * assets, templates and scenes into one Content and validates the whole before returning it; Files
 * then maps each entry to a path, so the template "Car3" becomes "templates/Car3.json".
 */
#include "content.h"

#include <fmt/format.h>
#include "palette.h"

namespace levelbuilder {

std::map<std::string, std::string> Content::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& [name, j] : templates)
    files["templates/" + name + ".json"] = Print(j);
  for (const auto& [name, j] : scenes)
    files["scenes/" + name + ".json"] = Print(j);
  for (const auto& [name, j] : assets)
    files["assets/" + name + ".json"] = Print(j);
  return files;
}

Content Build(const Description& d) {
  Content c;
  c.assets = palette::Assets();
  AddFieldTemplates(c);
  AddPlatformTemplates(c, d);
  AddFinishTemplates(c);
  AddCarTemplates(c, d);
  AddLevelScenes(c, d);
  // Runs after every part is added, and all breaches go into one exception, so one run reports
  // them together.
  std::vector<std::string> breaches = Validate(c, d);
  if (!breaches.empty()) {
    std::string all = fmt::format("the generated content breaks {} rule(s):", breaches.size());
    for (const std::string& b : breaches)
      all += "\n  " + b;
    throw DescriptionError(all);
  }
  return c;
}

}  // namespace levelbuilder
