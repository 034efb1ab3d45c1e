#pragma once
// The hair colour mixer: red, green and blue sliders with their 0..255
// values, and a preview of the worn front and back hair tinted with the
// working colour. "BG/Yes" applies the colour to the doll, "BG/No" cancels.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace eng {
class CanvasGroup;
class Image;
class Node;
class Slider;
class Text;
}  // namespace eng

namespace orl {

// Six uppercase hexadecimal digits RRGGBB: each channel x 255, rounded to the
// nearest integer (halves away from zero) and clamped to 0..255.
std::string ColorToDigits(const eng::Color& color);
// The value text of a channel: the smallest integer not below v x 255.
std::string ChannelText(float value);

class CustomColor : public eng::Component {
 public:
  static CustomColor* instance();

  // The working colour.
  eng::Color color{0, 0, 0, 0};

  void Open();
  void Close();
  void Apply();
  void ColorRChange(float value);
  void ColorGChange(float value);
  void ColorBChange(float value);

  void Awake() override;

 private:
  void ChannelChanged(int channel, float value);
  void ShowPreview(int category, const char* smallKey, const char* nodePath, int image);

  eng::Handle<eng::CanvasGroup> group_;
  eng::Handle<eng::Slider> sliders_[3];
  eng::Handle<eng::Text> values_[3];
  // front hair, its highlight, back hair, its highlight
  eng::Handle<eng::Image> previews_[4];
};

}  // namespace orl
