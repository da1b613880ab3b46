/*
 * Resolves font specs to files, opens them with FreeType and hands out reference-counted faces at
 * a given size and style. getFontFace() parses the spec and asks lookupFile() for a file entry,
 * which comes from files_ or from a folder search; the sized face is then found or made inside
 * that entry. Failed searches are kept too, as entries with an empty path, so a missing font does
 * not cost a search on each request. testFont() runs the same search with a text report and closes
 * what it opened. Both finish with sweepIfDue(), which drops idle sizes and closes files that have
 * none left.
 */
#include "graphics/text/lib_ttf_font_driver.h"

#include <ft2build.h>
#include FT_LCD_FILTER_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "core/io/regular_file.h"
#include "graphics/text/font_search_list.h"
#include "graphics/text/font_spec.h"
#include "graphics/text/metric_compatible_fonts.h"

namespace ulm {

namespace {

// Null passes through, so callers test the result for null as well as for an empty string.
const char* skipBlanks(const char* s) {
    while (s && (*s == ' ' || *s == '\t')) ++s;
    return s;
}

// Extensions like ".pfb" and ".pfa" mark Type 1 outline files.
bool isType1Path(const std::string& path) {
    // The last character is not looked at. "a.pfb" is the shortest form that passes: n is 5 and
    // the dot sits at index 1.
    size_t n = path.size();
    return n >= 5 && path[n - 4] == '.' && (path[n - 3] == 'p' || path[n - 3] == 'P') &&
           (path[n - 2] == 'f' || path[n - 2] == 'F');
}

// A colon anywhere counts, so "C:\x.ttf" is taken as a full path and skips the folder search.
bool isAbsoluteName(const char* name) { return name[0] == '/' || name[0] == '\\' || strchr(name, ':'); }

// Sizes the driver makes faces for: finite, not negative in pixels, and no
// larger than the layout ever asks for.
bool isUsableSize(double points) {
    // NaN and infinity must go before the conversion to an integer pixel count.
    if (!std::isfinite(points) || std::fabs(points) > 1e6) return false;
    // 4096 points give (393216 + 36) / 72 = 5461, exactly the largest size let through.
    int32_t pixels = pointsToPixels(points);
    return pixels >= 0 && pixels <= kMaxFontPixelSize;
}

// Style sits from bit 48 up, width from bit 24 and height at the bottom, both in twentieths of a
// point. Width 10 and height 12 give 200 << 24 | 240. Heights 12.01 and 12.04 both become 240 and
// so share the face made first.
int64_t sizeKey(int32_t styleFlags, double height, double width) {
    int64_t w20 = int64_t(std::trunc(width * 20));
    int64_t h20 = int64_t(std::trunc(height * 20));
    return ((int64_t(styleFlags) << 24 | (w20 & 0xFFFF)) << 24) | h20;
}

// snprintf rather than std::to_string, whose digit table would be exported.
std::string decimal(int value) {
    // The longest 32-bit value, "-2147483648", takes 11 characters and the terminating zero.
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return text;
}

int32_t systemNow(void*) { return int32_t(time(nullptr)); }

// The subtraction is done in 64 bits so that it cannot overflow. The absolute value makes a clock
// that was set back count as elapsed time too, instead of stopping sweeps and retries until it
// catches up.
bool secondsApart(int32_t a, int32_t b, int32_t seconds) { return std::llabs(int64_t(a) - b) >= seconds; }

void chooseCharmap(FT_Face face) {
    // FreeType picks a Unicode map by itself when the font has one.
    if (face->charmap || face->num_charmaps <= 0) return;
    // With no map selected FT_Get_Char_Index gives 0 for every character, so the font's first map
    // is better than none.
    if (FT_Select_Charmap(face, FT_ENCODING_APPLE_ROMAN) != 0) FT_Set_Charmap(face, face->charmaps[0]);
}

}  // namespace

// The caller's report buffer: lines are cut so the text and its
// terminating zero always fit.
struct LibTTFFontDriver::Report {
    // Next write position, never past limit; append() relies on that, as limit - end is turned
    // into an unsigned size.
    char* end;
    char* limit;  // the last byte, kept for the terminating zero

    void append(const std::string& line) {
        size_t n = std::min(line.size(), size_t(limit - end));
        memcpy(end, line.data(), n);
        end += n;
        *end = 0;
    }
};

// Names compare without case, so "Arial.ttf" and "arial.ttf" share one entry; the face index
// separates the fonts of a collection.
bool LibTTFFontDriver::FileKeyLess::operator()(const FileKey& a, const FileKey& b) const {
    int c = strcasecmp(a.name.c_str(), b.name.c_str());
    return c != 0 ? c < 0 : a.faceIndex < b.faceIndex;
}

LibTTFFontDriver::LibTTFFontDriver(std::vector<std::string> searchList, Clock clock, void* clockContext)
    : searchList_(std::move(searchList)), clock_(clock ? clock : systemNow), clockContext_(clockContext) {
    // A null library_ marks the driver as unusable: getFontFace() and testFont() test it before
    // doing any work.
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
    } else {
        // Our own filter runs on FreeType's raw subpixels.
        FT_Library_SetLcdFilter(library_, FT_LCD_FILTER_NONE);
    }
    // Starting from the current time puts the first sweep a full interval away.
    lastSweep_ = clock_(clockContext_);
}

LibTTFFontDriver::~LibTTFFontDriver() {
    // The entries close their faces as they are destroyed, which has to happen while the library
    // still exists. Left to member destruction, files_ would go only after FT_Done_FreeType.
    files_.clear();
    if (library_) FT_Done_FreeType(library_);
}

// Only looks: nothing is opened and lastUse stays as it was. The entry returned may be a closed
// file or a failed search, so its face can be null.
FontFileEntry* LibTTFFontDriver::cachedFile(const char* name, int32_t faceIndex) {
    auto it = files_.find(FileKey{name, faceIndex});
    return it == files_.end() ? nullptr : it->second.get();
}

// The caller owns the face returned. A null report keeps the attempt silent.
FT_Face LibTTFFontDriver::openFile(const std::string& path, int32_t faceIndex, Report* report) {
    ++openAttempts_;
    FT_Face face = nullptr;
    // A negative index only asks FreeType whether it knows the format and
    // gives back a face that cannot be drawn with.
    // A device or FIFO is never a font: refused before FreeType reads it.
    FT_Error error = faceIndex < 0                     ? FT_Err_Invalid_Argument
                     : !isRegularFile(path.c_str()) ? FT_Err_Cannot_Open_Resource
                                                    : FT_New_Face(library_, path.c_str(), FT_Long(faceIndex), &face);
    if (error == 0) {
        chooseCharmap(face);
        if (report) report->append("Successfully opened " + path + "\n");
        return face;
    }
    if (report) {
        // The second open only chooses the message: a file that can be read gets the FreeType
        // code, any other the system's reason.
        errno = 0;
        if (FILE* f = fopen(path.c_str(), "r")) {
            fclose(f);
            report->append("Error loading " + path + " [FT err code = " + decimal(error) + "]\n");
        } else {
            // Copied at once, because building the message can change errno.
            int code = errno;
            report->append("Searching for " + path + " - " + strerror(code) +
                           " [err code = " + decimal(code) + "]\n");
        }
    }
    return nullptr;
}

const std::vector<std::string>& LibTTFFontDriver::standInFolders() {
    // A flag, not a test for an empty list, since an empty list is a valid result. Folders already
    // in searchList_ are left out so that they are not tried twice.
    if (!standInFoldersFound_) {
        standInFoldersFound_ = true;
        for (std::string& folder : systemFontFolders())
            if (std::find(searchList_.begin(), searchList_.end(), folder) == searchList_.end())
                standInFolders_.push_back(std::move(folder));
    }
    return standInFolders_;
}

bool LibTTFFontDriver::searchFile(const char* name, int32_t faceIndex, Report* report, FT_Face& face,
                                  std::string& path) {
    if (isAbsoluteName(name)) {
        path = name;
        face = openFile(path, faceIndex, report);
        return face != nullptr;
    }
    // Folder and name are joined as they are, so each folder must end in its own separator.
    for (const std::string& folder : searchList_) {
        path = folder + name;
        if ((face = openFile(path, faceIndex, report))) return true;
    }
    // A Windows core font missing everywhere: its metric-compatible free
    // stand-in, on the search list first, then in the system font folders.
    if (const char* standIn = metricCompatibleFont(name)) {
        const std::vector<std::string>* lists[] = {&searchList_, &standInFolders()};
        for (const std::vector<std::string>* folders : lists) {
            for (const std::string& folder : *folders) {
                path = folder + standIn;
                if ((face = openFile(path, faceIndex, report))) return true;
            }
        }
    }
    path.clear();
    return false;
}

// Returns an entry with an open face, or null.
FontFileEntry* LibTTFFontDriver::lookupFile(const char* name, int32_t faceIndex, int32_t now) {
    auto it = files_.find(FileKey{name, faceIndex});
    if (it != files_.end()) {
        FontFileEntry& entry = *it->second;
        if (!entry.path.empty()) {
            entry.lastUse = now;
            if (entry.face) return &entry;
            // A file closed by a sweep is reopened from its stored path without a search. If that
            // fails the entry is dropped and the search below starts afresh; a closed entry has no
            // sizes, so no face in use is lost with it.
            if ((entry.face = openFile(entry.path, faceIndex, nullptr))) return &entry;
            files_.erase(it);
        } else {
            // lastUse is not renewed here, so the wait runs from the failed search: after a miss
            // at second 100, a request at 105 gets null and one at 110 searches again.
            if (!secondsApart(now, entry.lastUse, kMissingFontRetrySeconds)) return nullptr;
            files_.erase(it);
        }
    }
    auto entry = std::make_unique<FontFileEntry>();
    entry->lastUse = now;
    FT_Face face = nullptr;
    std::string path;
    bool found = searchFile(name, faceIndex, nullptr, face, path);
    if (found) {
        entry->face = face;
        entry->path = path;
        entry->type1 = isType1Path(path);
    }
    // Taken before the move; the entry itself stays where it is on the heap.
    FontFileEntry* result = entry.get();
    // emplace, not operator[]: the map's operator[] takes the address of
    // std::piecewise_construct, which the shared library would then export.
    files_.emplace(FileKey{name, faceIndex}, std::move(entry));
    return found ? result : nullptr;
}

void LibTTFFontDriver::sweepIfDue(int32_t now) {
    if (!secondsApart(now, lastSweep_, kSweepIntervalSeconds)) return;
    lastSweep_ = now;
    for (auto& [key, entry] : files_) {
        for (auto it = entry->sizes.begin(); it != entry->sizes.end();)
            it = it->second->sweep(now) ? entry->sizes.erase(it) : std::next(it);
        // The pixel size is forgotten along with the face, or setPixelSize() would take a reopened
        // face as already sized and return early.
        if (entry->sizes.empty()) {
            // Closed until next use; the entry keeps its path to reopen it.
            entry->pixelWidth = entry->pixelHeight = kNoPixelSize;
            if (entry->face) FT_Done_Face(entry->face);
            entry->face = nullptr;
        }
    }
}

FontFace* LibTTFFontDriver::getFontFace(const char* spec, int32_t faceIndex, double height, double width) {
    if (!library_ || !isUsableSize(height) || !isUsableSize(width)) return nullptr;
    int32_t now = clock_(clockContext_);
    spec = skipBlanks(spec);

    FontFileEntry* entry = nullptr;
    int32_t styleFlags = 0;
    if (spec && *spec) {
        char work[kFontNameBufferSize];
        int32_t index = faceIndex;
        const char* name = parseFontSpec(spec, index, styleFlags, work);
        entry = lookupFile(name, index, now);
    }
    // The fallback drops the parsed style along with the name, so a missing bold font yields plain
    // Arial.
    if (!entry) {
        styleFlags = 0;
        entry = lookupFile("arial.ttf", 0, now);
    }

    LibTTFSizedFontFace* face = nullptr;
    if (entry) {
        // Set before the key is built, as the flag is part of both the key and the face's
        // rendering choices.
        if (entry->type1) styleFlags |= kStyleType1;
        // emplace leaves an existing face alone; a null slot means the size is new.
        std::unique_ptr<LibTTFSizedFontFace>& slot =
            entry->sizes.emplace(sizeKey(styleFlags, height, width), nullptr).first->second;
        if (!slot) slot = std::make_unique<LibTTFSizedFontFace>(*entry, height, width, styleFlags);
        face = slot.get();
        face->addRef();
        // getGlyph() stamps its glyphs with this time, as it reads no clock itself.
        face->now = face->lastUse = now;
    }
    // Must come last: an entry just opened has no sizes until the block above adds one, and a
    // sweep would close it.
    sweepIfDue(now);
    return face;
}

bool LibTTFFontDriver::testFont(char* reportStart, char* reportEnd, const char* spec, int32_t faceIndex,
                                double height, double width, double angle) {
    // At least one byte is needed for the terminating zero.
    if (!reportStart || reportEnd <= reportStart) return false;
    reportEnd[-1] = 0;
    reportStart[0] = 0;
    if (!library_) return false;
    spec = skipBlanks(spec);
    // Arial stands in only for a blank spec; a named font that is not found stays a failure here.
    if (!spec || !*spec) {
        spec = "arial.ttf";
        faceIndex = 0;
    }
    char work[kFontNameBufferSize];
    int32_t styleFlags = 0;
    const char* name = parseFontSpec(spec, faceIndex, styleFlags, work);

    Report report{reportStart, reportEnd - 1};
    FT_Face face = nullptr;
    std::string path;
    // Goes past files_, so a remembered miss cannot hide a font installed since.
    bool opened = searchFile(name, faceIndex, &report, face, path);
    if (face) FT_Done_Face(face);
    sweepIfDue(clock_(clockContext_));
    return opened;
}

}  // namespace ulm
