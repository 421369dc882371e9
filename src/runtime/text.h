#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaro {

// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

// 1234567 as "1,234,567".
std::string withSeparators(std::int64_t number);

}  // namespace tolvaro
