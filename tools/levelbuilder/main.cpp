// levelbuilder: turns content/levels/ (levels.json, cars.json) into the level scenes, the
// templates and the materials under content/, in step with the car catalogue and tuning there.
//
//   levelbuilder <content-dir>           write what changed
//   levelbuilder --check <content-dir>   fail if the files on disk are not what the
//                                        description gives (or the build list does not match)
#include <iostream>

#include "content.h"
#include "output.h"

namespace {

int Usage() {
  std::cerr << "usage: levelbuilder [--check] <content-dir>\n";
  return 2;
}

int Report(const std::vector<std::string>& problems, const char* advice) {
  for (const std::string& p : problems)
    std::cerr << p << "\n";
  if (!problems.empty()) std::cerr << advice << "\n";
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace levelbuilder;
  bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) return Usage();
  std::filesystem::path content = argv[argc - 1];
  try {
    Description d = ReadDescription(content);
    Content c = Build(d);
    auto files = c.Files();
    if (check) {
      std::vector<std::string> problems = CompareFiles(content, files);
      for (const std::string& p : CheckBuildList(content, d.levels.size()))
        problems.push_back(p);
      return Report(problems, "run tools/levelbuilder on content/ and commit the result");
    }
    for (const std::string& path : WriteFiles(content, files))
      std::cout << "wrote " << path << "\n";
    return Report(CheckBuildList(content, d.levels.size()),
                  "the build list must name every level scene in order");
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
