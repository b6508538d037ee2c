// Writing the generated files into the content folder, or comparing them with what is there.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace levelbuilder {

// Writes every file whose bytes differ; returns the paths written.
std::vector<std::string> WriteFiles(const std::filesystem::path& contentDir,
                                    const std::map<std::string, std::string>& files);

// One line per file that is missing or differs, and per level scene on disk beyond the
// generated ones; empty when the folder matches.
std::vector<std::string> CompareFiles(const std::filesystem::path& contentDir,
                                      const std::map<std::string, std::string>& files);

// The build list of project.json must be the three menu scenes, then "0" ... "N-1".
std::vector<std::string> CheckBuildList(const std::filesystem::path& contentDir, size_t levels);

}  // namespace levelbuilder
