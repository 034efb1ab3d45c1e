#pragma once
// Dress-this-suit from the suit book: closes the book and puts the suit on
// the doll of the open dress screen (everything but the body comes off
// first), or, without one, leaves the room screen for a new doll wearing the
// suit. Runs on the root component, so it outlives the book.
#include <cstdint>

namespace orl {

void DressBookSuit(int32_t bookId);

}  // namespace orl
