// A canvas's font table: the fonts that role names ("bold", "font2")
// stand for.
#pragma once

#include <string>
#include <vector>

namespace ulm {

class FontTable {
public:
    static constexpr int kMaxEntries = 256;

    // Arial in its four styles, by Windows file name.
    FontTable();

    // Non-empty names replace entries 0 to 3.
    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic);
    // Grows the table as needed; indices outside 0 to 255 are ignored.
    void setFontTable(int index, const char* font);

    // The file or font name a table name stands for. The result points into
    // the table or at name and stays valid until the table changes.
    const char* resolveFontName(const char* name) const;

    int size() const { return int(names_.size()); }
    // Entry index, or entry 0 for an index outside the table.
    const char* entry(long index) const;

private:
    std::vector<std::string> names_;
};

}  // namespace ulm
