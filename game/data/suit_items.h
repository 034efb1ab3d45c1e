#pragma once
// The walk from suits to their books to the books' items, which every
// catalogue screen makes to show what the player owns. Suits and books
// missing from the tables are skipped.
#include <cstdint>
#include <vector>

namespace orl {

class CommonData;

// The items of books `bookIds`, in order.
std::vector<std::int32_t> BookItems(const CommonData& data, const std::vector<std::int32_t>& bookIds);
// The items of every book of suits `suitIds`, in order.
std::vector<std::int32_t> SuitItems(const CommonData& data, const std::vector<std::int32_t>& suitIds);

}  // namespace orl
