#pragma once
// How the game reaches layouts and pictures: through ILoader, installed in
// LoaderManager at start-up. The archive loader opens each picture archive
// once and keeps it open, and remembers each layout, until a screen that used
// many pictures lets everything go.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/layout.h"
#include "engine/assets/picture.h"
#include "engine/assets/picture_archive.h"
#include "engine/time/sequence.h"
#include "game/base/singleton.h"

namespace orl {

class ILoader {
 public:
  virtual ~ILoader() = default;
  // Preparation run once on the root component.
  virtual eng::Sequence Init() = 0;
  // The layout at a resource path, loaded once and remembered (null when missing).
  virtual std::shared_ptr<const eng::LayoutTemplate> LoadPrefab(const std::string& path) = 0;
  // Picture `name` from the thumbnail archive "thumb/<archive>".
  virtual std::shared_ptr<eng::Picture> GetSpriteFromAB(const std::string& archive, const std::string& name) = 0;
  // Picture `name` from its own archive "item/<name>".
  virtual std::shared_ptr<eng::Picture> GetABSprite(const std::string& name) = 0;
  // Closes every open archive and forgets every layout; `unloadAll` also
  // releases pictures taken from the archives that are still shown.
  virtual void UnloadUnUsedAtlas(bool unloadAll) = 0;
};

class AssetBundleLoader : public ILoader {
 public:
  eng::Sequence Init() override;
  std::shared_ptr<const eng::LayoutTemplate> LoadPrefab(const std::string& path) override;
  std::shared_ptr<eng::Picture> GetSpriteFromAB(const std::string& archive, const std::string& name) override;
  std::shared_ptr<eng::Picture> GetABSprite(const std::string& name) override;
  void UnloadUnUsedAtlas(bool unloadAll) override;

  size_t openArchiveCount() const { return openArchives_.size(); }

 private:
  eng::PictureArchive* OpenArchive(const std::string& key);
  // Picture `name` of `archive`; a picture the archive lists but cannot give is damaged.
  std::shared_ptr<eng::Picture> PictureOf(eng::PictureArchive* archive, const std::string& key,
                                          const std::string& name);
  // Logs a damaged archive or picture the first time in a run.
  void ReportDamage(const std::string& what);

  std::map<std::string, std::unique_ptr<eng::PictureArchive>, std::less<>> openArchives_;
  std::set<std::string, std::less<>> reportedDamage_;  // outlives unloading: once a run
  std::map<std::string, std::shared_ptr<const eng::LayoutTemplate>, std::less<>> layouts_;
};

class LoaderManager : public SingleTon<LoaderManager> {
 public:
  // Installs `loader` and starts its preparation on the root component.
  void Init(std::unique_ptr<ILoader> loader);
  ILoader& loader();

 private:
  std::unique_ptr<ILoader> loader_;
};

}  // namespace orl
