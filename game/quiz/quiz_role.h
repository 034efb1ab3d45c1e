#pragma once
// A doll of the outfit quiz (the model, the player's doll, the result's doll):
// layered, tinted and highlighted as the dress screen's doll, with a registry
// of its own, so the quiz never touches the doll the player is dressing.
#include "game/doll/layered_doll.h"

namespace orl {

class QuizRole : public LayeredDoll {
 public:
  const Pictures& pictures() const { return pictures_; }

 protected:
  Pictures& Registry() override { return pictures_; }

 private:
  Pictures pictures_;
};

}  // namespace orl
