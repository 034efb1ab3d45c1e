#pragma once
// The doll of the dress-up screen: a layered doll (hair tint and highlight,
// skin-tinted hand line) whose pictures are registered in the dress screen's
// shared registry. Saves the doll to its save file and rebuilds it from one or
// from a suit of the suit book.
#include <optional>
#include <string>

#include "game/doll/doll_colour.h"
#include "game/doll/layered_doll.h"

namespace orl {

class DressRole : public LayeredDoll {
 public:
  // The doll of the open dress screen, or null.
  static DressRole* Instance();

  // Writes the doll to "BodyDir/BodySave_<currentSaveID>.data": a doll rebuilt
  // from her file keeps the name the player gave her, a new one gets the default.
  bool SaveRole();
  // Rebuilds the doll (and keeps her name) from save file `saveId`; an
  // unreadable file changes nothing.
  void CreateBuyLocalData(int saveId);
  // Puts on every item of book `bookId`, and gives the hair the colour its card shows.
  void CreateByBook(int bookId);
  // The swatch a new doll's hair starts in (the global "DefaultHairColorID"),
  // the colour the hair buttons show.
  static std::string NewDollHairColor();
  // A hair colour the player chose (a swatch, the mixer): a dressing change.
  void DyeHair(std::string digits);

  void Awake() override;

 protected:
  Pictures& Registry() override;
  // The registry outlives this doll only until the dress screen is gone, so a
  // picture destroyed after the doll still leaves it.
  void WatchPicture(RoleItem& picture) override;

 private:
  std::optional<std::string> savedName_;  // of the file she was rebuilt from
};

}  // namespace orl
