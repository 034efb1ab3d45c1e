#pragma once
// The age question, asked once on the first start: a grid of age buttons and
// a confirm button that stays disabled until an age is picked. Confirming
// records that the question was answered, keeps the chosen age group and
// reports it to analytics, then lets the title screen go on.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/panel_base.h"

namespace eng {
class Button;
}

namespace orl {

enum class AgeType : int32_t {
  None_0 = -1,
  Age0_7 = 0,
  Age8 = 1,
  Age9 = 2,
  Age10 = 3,
  Age11 = 4,
  Age12 = 5,
  Age13 = 6,
  Age14 = 7,
  Age15 = 8,
  Age16 = 9,
  Age17 = 10,
  Age18 = 11,
  Age19 = 12,
  Age20 = 13,
  Age21_30 = 14,
  Age30_100 = 15,
};
inline constexpr int kAgeTypeCount = 16;

// The member name ("Age8", "Age0_7", "None_0").
std::string_view AgeTypeName(AgeType type);
// The age group reported and kept: the name after its first "e" ("8", "0_7", "30_100").
std::string AgeGroupOf(AgeType type);

// On the age panel's layout root: the age buttons in order, button i standing
// for the AgeType of value i.
class ButtonArray : public eng::Component {
 public:
  std::vector<eng::Handle<eng::Button>> btnArray;
};

// One age button: its highlight (the child "Image") and the age it stands for.
struct AgeItem {
  eng::Handle<eng::Node> selectedImage;
  AgeType type = AgeType::None_0;
};

class AgePanel : public PanelBase {
  ORL_PANEL(AgePanel)
 public:
  // The open age panel, or null.
  static AgePanel* Instance();

  AgeType ageType = AgeType::None_0;
  // Runs once the answer is recorded (the title screen's start goes on).
  std::function<void()> onConfirmed;

  void OnInit() override;
  void Inited() override;

  // Highlights the age at `index` of the button grid and enables confirming.
  void Pick(int index);
  void Confirm();

 private:
  eng::Handle<eng::Button> enterGameBtn_;
  eng::Handle<eng::Node> mask_;
  std::vector<AgeItem> items_;
  std::vector<eng::Handle<eng::Node>> selectImgList_;
};

}  // namespace orl
