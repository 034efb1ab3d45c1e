/*
 * Turns layout paths and picture names into loaded objects and caches what it opens. Both picture
 * getters build a key, pass it to OpenArchive and let PictureOf take the picture out, so a null
 * result means missing or damaged. UnloadUnUsedAtlas empties the caches, after which requests load
 * from disk again. LoaderManager holds the one installed loader and throws if asked before Init.
 */
#include "game/core/loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/assets/resources.h"
#include "engine/scene/log.h"
#include "game/core/game_root.h"
#include "game/base/content_error.h"

namespace orl {

eng::Sequence AssetBundleLoader::Init() { co_await eng::NextFrame{}; }

std::shared_ptr<const eng::LayoutTemplate> AssetBundleLoader::LoadPrefab(const std::string& path) {
  auto it = layouts_.find(path);
  if (it != layouts_.end()) return it->second;
  std::shared_ptr<const eng::LayoutTemplate> layout;
  try {
    layout = eng::Layouts::Load(path);
  } catch (const eng::LayoutError& e) {
    // Remembered as missing too; the caller reports the content error.
    eng::LogError(e.what());
  }
  // A null layout is stored as well, so a missing path is tried and logged once until the next
  // unload.
  layouts_[path] = layout;
  return layout;
}

eng::PictureArchive* AssetBundleLoader::OpenArchive(const std::string& key) {
  if (auto it = openArchives_.find(key); it != openArchives_.end()) return it->second.get();
  // Only the file name is lowered; the cache keeps the key as given. "item/Sofa" opens
  // "item/sofa.bytes" but is remembered as "item/Sofa".
  std::string lower = key;
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Keys come from tables: never let one reach outside the archive folder.
  if (!eng::Resources::IsSafePath(lower)) return nullptr;
  const std::filesystem::path file = eng::Resources::StreamingAssetsDir() / (lower + ".bytes");
  auto archive = eng::PictureArchive::Open(file);
  if (!archive) {
    // A missing archive is an item without pictures; one that is there and does not open is damage.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) ReportDamage("damaged picture archive " + file.string());
    return nullptr;  // not remembered: the next request tries again
  }
  return (openArchives_[key] = std::move(archive)).get();
}

std::shared_ptr<eng::Picture> AssetBundleLoader::GetSpriteFromAB(const std::string& archive, const std::string& name) {
  const std::string key = "thumb/" + archive;
  return PictureOf(OpenArchive(key), key, name);
}

std::shared_ptr<eng::Picture> AssetBundleLoader::GetABSprite(const std::string& name) {
  const std::string key = "item/" + name;
  return PictureOf(OpenArchive(key), key, name);
}

std::shared_ptr<eng::Picture> AssetBundleLoader::PictureOf(eng::PictureArchive* archive, const std::string& key,
                                                           const std::string& name) {
  if (!archive) return nullptr;
  auto picture = archive->Get(name);
  // A name the archive does not list returns null silently; only a listed picture that cannot be
  // read counts as damage.
  if (!picture && archive->Contains(name)) ReportDamage("damaged picture \"" + name + "\" in archive " + key);
  return picture;
}

void AssetBundleLoader::ReportDamage(const std::string& what) {
  if (reportedDamage_.insert(what).second) eng::LogError(what);
}

void AssetBundleLoader::UnloadUnUsedAtlas(bool unloadAll) {
  // Raw pointers from OpenArchive die here, which is why the getters use them within one call and
  // never store them.
  for (auto& [key, archive] : openArchives_) archive->Close(unloadAll);
  openArchives_.clear();
  layouts_.clear();
}

void LoaderManager::Init(std::unique_ptr<ILoader> loader) {
  // Stored before the start because the preparation runs on this object. SequenceHost throws
  // without a root component, and the loader is then already installed.
  loader_ = std::move(loader);
  eng::StartSequence(GameRoot::SequenceHost(), loader_->Init());
}

ILoader& LoaderManager::loader() {
  if (!loader_) throw ContentError("LoaderManager", "no loader installed");
  return *loader_;
}

}  // namespace orl
