#pragma once
// Host calls for sharing a picture, registering files with the media library
// and opening the game's store page.
#include <string>
#include <vector>

#include "game/base/singleton.h"

namespace orl {

class Tools : public SingleTon<Tools> {
 public:
  void ShareSprite(const std::string& path, const std::string& title, const std::string& text);
  // Registers files with the system's media library; errors are swallowed.
  // The desktop has no media scanner: the pictures folder is read as it is.
  void ScanFile(const std::vector<std::string>& paths);
  // Opens the game's store page; false when it could not be opened.
  bool OpenAppStore();
};

}  // namespace orl
