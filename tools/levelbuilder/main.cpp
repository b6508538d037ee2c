// levelbuilder: turns content/levels/ (levels.json, cars.json) into the level scenes, the
// templates and the materials under content/, in step with the car catalogue and tuning there.
//
//   levelbuilder [--garage] <content-dir>          write what changed
//   levelbuilder [--garage] --check <content-dir>  fail if the files on disk are not what the
//                                                  description gives (or the build list does
//                                                  not match)
//
// --garage also lays out the garage's display cars in scenes/Garage.json, one model per
// catalogue car.
#include <iostream>

#include "content.h"
#include "output.h"

namespace {

int Usage() {
  std::cerr << "usage: levelbuilder [--garage] [--check] <content-dir>\n";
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
  bool check = false, garage = false;
  int i = 1;
  for (; i < argc - 1; ++i) {
    std::string flag = argv[i];
    if (flag == "--check")
      check = true;
    else if (flag == "--garage")
      garage = true;
    else
      return Usage();
  }
  if (i != argc - 1) return Usage();
  std::filesystem::path content = argv[i];
  try {
    Description d = ReadDescription(content);
    Content c = Build(d);
    auto files = c.Files();
    if (garage) files.merge(GarageFiles(content, d, c));
    if (check) {
      std::vector<std::string> problems = CompareFiles(content, files);
      for (const std::string& p : CheckBuildList(content, d.levels.size()))
        problems.push_back(p);
      return Report(problems, "run tools/levelbuilder --garage on content/ and commit the result");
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
