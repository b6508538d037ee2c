/*
 * Compares generated texts, keyed by path relative to the content folder, with the bytes on disk.
 * WriteFiles replaces what differs, while CompareFiles takes the same map and only reports.
 * CheckBuildList reads project.json and never writes it.
 */
#include "output.h"

#include <fstream>
#include <sstream>

#include "json_style.h"

namespace levelbuilder {
namespace {

bool ReadText(const std::filesystem::path& path, std::string& text) {
  // Binary mode here and in WriteFiles keeps line endings as they are, so equal means equal bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// "0.json" and "12.json" count as level scenes; "Garage.json" and "12b.json" do not.
bool IsLevelScene(const std::filesystem::path& p) {
  std::string stem = p.stem().string();
  return p.extension() == ".json" && !stem.empty() &&
         stem.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<std::string> WriteFiles(const std::filesystem::path& contentDir,
                                    const std::map<std::string, std::string>& files) {
  std::vector<std::string> written;
  for (const auto& [relative, text] : files) {
    std::filesystem::path path = contentDir / relative;
    std::string old;
    // An unchanged file is not opened for writing, so its timestamp stays. A file that cannot be
    // read goes on to be written.
    if (ReadText(path, old) && old == text) continue;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also ends here. Files written earlier in the loop stay written.
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    written.push_back(relative);
  }
  return written;
}

std::vector<std::string> CompareFiles(const std::filesystem::path& contentDir,
                                      const std::map<std::string, std::string>& files) {
  std::vector<std::string> problems;
  for (const auto& [relative, text] : files) {
    std::string old;
    if (!ReadText(contentDir / relative, old))
      problems.push_back(relative + ": missing");
    else if (old != text)
      problems.push_back(relative + ": differs from what the description gives");
  }
  std::filesystem::path scenes = contentDir / "scenes";
  if (std::filesystem::is_directory(scenes))
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
      std::string relative = "scenes/" + entry.path().filename().string();
      if (IsLevelScene(entry.path()) && !files.count(relative))
        problems.push_back(relative + ": a level scene the description does not give");
    }
  return problems;
}

std::vector<std::string> CheckBuildList(const std::filesystem::path& contentDir, size_t levels) {
  std::string text;
  if (!ReadText(contentDir / "project.json", text)) return {"project.json: missing"};
  Json want = Json::array({"MainMenu", "Garage", "Levels"});
  // Two levels give the three menu scenes, then "0" and "1"; order counts in the comparison.
  for (size_t i = 0; i < levels; ++i)
    want.push_back(std::to_string(i));
  try {
    Json project = Json::parse(text);
    // A missing "scenes" key reads as null, which never equals the wanted array.
    if (project.value("scenes", Json()) != want)
      return {"project.json: scenes must be " + want.dump()};
  } catch (const Json::exception& e) {
    // Text that does not parse, or whose top level is not an object, becomes a problem line
    // instead of an exception for the caller.
    return {std::string("project.json: ") + e.what()};
  }
  return {};
}

}  // namespace levelbuilder
