#include "shell/tablePages.h"

#include <array>
#include <utility>

namespace tolvaro {
namespace {

// The file format's own bounds.
constexpr std::size_t smallestPage = 512;
constexpr std::size_t largestPage = 65536;
constexpr unsigned char tableLeaf = 13;     // the first byte of a leaf page of a table
constexpr std::size_t leafHeader = 8;       // then a pointer of two bytes to each cell
constexpr std::size_t overflowMargin = 35;  // a payload longer than the page less this spills
constexpr int longestVarint = 9;

// Reads forward within one stretch of bytes. Every read that would pass its end fails, and so
// does every read after it.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }
    std::size_t at() const { return at_; }

    std::uint64_t number(std::size_t size) {
        if (failed_ || size > bytes_.size() - at_) {
            failed_ = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t n = 0; n < size; ++n) {
            value = value << 8U | static_cast<unsigned char>(bytes_[at_++]);
        }
        return value;
    }

    // Seven bits a byte while the top one is set, and all eight of the ninth.
    std::uint64_t varint() {
        std::uint64_t value = 0;
        for (int n = 1; n <= longestVarint; ++n) {
            const std::uint64_t byte = number(1);
            if (n == longestVarint) return value << 8U | byte;
            value = value << 7U | (byte & 0x7FU);
            if ((byte & 0x80U) == 0) return value;
        }
        return value;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// The size of a value of a record's serial type, for the types of whole numbers and NULL.
std::optional<std::size_t> integerSize(std::uint64_t type) {
    constexpr std::array<std::size_t, 10> sizes{0, 1, 2, 3, 4, 6, 8, 0, 0, 0};
    if (type >= sizes.size() || type == 7) return std::nullopt;  // 7 is a float; above, text
    return sizes.at(type);
}

std::optional<std::int64_t> valueOf(std::uint64_t type, Bytes& body) {
    if (type == 0) return std::nullopt;
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    const std::size_t size = *integerSize(type);
    const std::uint64_t raw = body.number(size);
    const unsigned shift = 64 - 8 * static_cast<unsigned>(size);  // to extend its sign
    return static_cast<std::int64_t>(raw << shift) >> shift;
}

// The record of one cell, when it lies whole in the page and holds only whole numbers and NULLs.
std::optional<PageRow> cellRow(std::string_view page, std::size_t cell) {
    Bytes head(page.substr(cell));
    const std::uint64_t payload = head.varint();
    const auto rowid = static_cast<std::int64_t>(head.varint());
    if (head.failed() || payload > page.size() - overflowMargin ||
        payload > page.size() - cell - head.at()) {
        return std::nullopt;
    }
    const std::string_view record = page.substr(cell + head.at(), payload);
    Bytes types(record);
    const std::uint64_t headerSize = types.varint();
    if (types.failed() || headerSize > record.size()) return std::nullopt;
    Bytes body(record.substr(headerSize));
    PageRow row{rowid, {}};
    std::size_t bodySize = 0;
    while (!types.failed() && types.at() < headerSize) {
        const std::uint64_t type = types.varint();
        const auto size = integerSize(type);
        if (!size) return std::nullopt;
        bodySize += *size;
        row.values.push_back(valueOf(type, body));
    }
    if (types.failed() || types.at() != headerSize || body.failed() ||
        bodySize != record.size() - headerSize) {
        return std::nullopt;
    }
    return row;
}

std::vector<PageRow> rowsOfLeaf(std::string_view page) {
    std::vector<PageRow> rows;
    Bytes header(page);
    if (header.number(1) != tableLeaf) return rows;
    header.number(2);  // the first free block
    const std::uint64_t cells = header.number(2);
    if (leafHeader + 2 * cells > page.size()) return rows;
    Bytes pointers(page.substr(leafHeader, 2 * cells));
    for (std::uint64_t n = 0; n < cells; ++n) {
        const std::uint64_t cell = pointers.number(2);
        if (cell < leafHeader + 2 * cells || cell >= page.size()) continue;
        if (auto row = cellRow(page, cell)) rows.push_back(std::move(*row));
    }
    return rows;
}

std::vector<PageRow> rowsInPagesOf(std::string_view file, std::size_t pageSize) {
    std::vector<PageRow> rows;
    for (std::size_t start = pageSize; start + pageSize <= file.size(); start += pageSize) {
        for (PageRow& row : rowsOfLeaf(file.substr(start, pageSize)))
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<PageRow> rowsInPages(std::string_view file) {
    std::vector<PageRow> most;
    for (std::size_t pageSize = smallestPage; pageSize <= largestPage; pageSize *= 2) {
        auto rows = rowsInPagesOf(file, pageSize);
        if (rows.size() > most.size()) most = std::move(rows);
    }
    return most;
}

}  // namespace tolvaro
