#pragma once
// The reward of one rewarded video watched for a suit of the suit book: the
// count goes up; the video that reaches the suit's number unlocks it (for good:
// its items are listed by every dress screen from now on, at once in an open
// one). Runs whether or not the book is still open, so a watched video is
// never lost; the open book's card follows.
#include <cstdint>

namespace orl {

void OnBookVideoWatched(int32_t bookId);

}  // namespace orl
