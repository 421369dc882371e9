/*
 * Cuts text at a separator and writes integers with commas between thousands.
 */
#include "runtime/text.h"

namespace tolvaro {

std::vector<std::string> split(std::string_view text, char separator) {
    // One piece from the start, so empty text yields a single empty piece.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string withSeparators(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Goes from the right, so an insert never shifts a place still to come; -123456 stops at its
    // sign and gives -123,456.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

}  // namespace tolvaro
