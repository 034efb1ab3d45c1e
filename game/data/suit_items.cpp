/*
 * Flattens table references into one list of item IDs: SuitItems looks up each suit's books and
 * BookItems appends each book's items, keeping duplicates when two books share an item.
 */
#include "game/data/suit_items.h"

#include "game/data/common_data.h"

namespace orl {

std::vector<std::int32_t> BookItems(const CommonData& data, const std::vector<std::int32_t>& bookIds) {
  std::vector<std::int32_t> items;
  for (std::int32_t bookId : bookIds)
    if (auto book = data.BookTable.find(bookId); book != data.BookTable.end())
      items.insert(items.end(), book->second.group.suitId.begin(), book->second.group.suitId.end());
  return items;
}

std::vector<std::int32_t> SuitItems(const CommonData& data, const std::vector<std::int32_t>& suitIds) {
  std::vector<std::int32_t> items;
  for (std::int32_t suitId : suitIds)
    if (auto suit = data.SuitTable.find(suitId); suit != data.SuitTable.end()) {
      // Here group.suitId holds book IDs, while in a book row it holds item IDs.
      const std::vector<std::int32_t> books = BookItems(data, suit->second.group.suitId);
      items.insert(items.end(), books.begin(), books.end());
    }
  return items;
}

}  // namespace orl
