// The FreeType font driver: opened files, their sizes and the glyphs of each
// size, kept in three caches with reference counts and idle-time eviction.
// Every call runs under fontLock().
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/text/font_face.h"

namespace ulm {

class LibTTFSizedFontFace;

// Largest pixel size a face is made for: 4096 points, the largest size the
// text layout passes on.
constexpr int32_t kMaxFontPixelSize = 5461;
constexpr int32_t kNoPixelSize = int32_t(0x80000001);
// A not-found file is searched for again only after this many seconds.
constexpr int32_t kMissingFontRetrySeconds = 10;
// Sweeps run at most this often; sizes and glyphs idle this long go.
constexpr int32_t kSweepIntervalSeconds = 10;
constexpr int32_t kIdleEvictSeconds = 60;

// Points at 96 pixels per inch, truncated as the face sizes are.
int32_t pointsToPixels(double points);

// One opened (or sought and not found) font file.
struct FontFileEntry {
    FontFileEntry();
    ~FontFileEntry();
    FontFileEntry(const FontFileEntry&) = delete;
    FontFileEntry& operator=(const FontFileEntry&) = delete;

    // Sets the face's pixel size unless it is already set; falls back to
    // the nearest fixed size for bitmap-only fonts.
    void setPixelSize(double widthPoints, double heightPoints);

    FT_Face face = nullptr;  // null while closed or when not found
    std::string path;        // empty in a not-found entry
    int32_t lastUse = 0;
    bool type1 = false;
    std::map<int64_t, std::unique_ptr<LibTTFSizedFontFace>> sizes;
    int32_t pixelWidth = kNoPixelSize;
    int32_t pixelHeight = kNoPixelSize;
};

// Glyph bitmaps larger than this are never kept whole: at huge sizes only
// the part of a glyph that reaches the canvas is rendered, when drawn.
inline int64_t maxWholeGlyphBytes = int64_t(1) << 20;  // lowered only by tests
// All whole glyph bitmaps together; past it new glyphs are windowed too.
constexpr int64_t kGlyphCacheBudgetBytes = int64_t(32) << 20;

// Bytes held by whole glyph bitmaps of every face.
int64_t wholeGlyphBytes();
// Whether an outline rendered whole (in this kind, slanted or not) stays
// within kMaxWholeGlyphBytes and the cache budget.
bool fitsWhole(const FT_Outline& outline, int32_t kind, bool italic);

class LibTTFFontGlyph final : public FontGlyph {
public:
    LibTTFFontGlyph() = default;
    ~LibTTFFontGlyph() override;
    LibTTFFontGlyph(const LibTTFFontGlyph&) = delete;
    LibTTFFontGlyph& operator=(const LibTTFFontGlyph&) = delete;
    void addRef() override { ++refCount; }
    void release() override { --refCount; }  // the cache frees it, by time
    bool renderWindow(int32_t x0, int32_t y0, int32_t columns, int32_t rows,
                      std::vector<uint8_t>& out) const override;

    // Counts the coverage bitmap into wholeGlyphBytes().
    void countWholeBytes();

    int32_t refCount = 0;
    int32_t lastUse = 0;
    // A windowed glyph: its outline with the bitmap's top-left corner at the
    // origin (or the missing-glyph frame), and the synthetic styles.
    FT_Library library = nullptr;
    mutable FT_Outline outline{};
    bool hasOutline = false;
    bool box = false;
    bool bold = false;
    bool mono = false;

private:
    int64_t countedBytes_ = 0;
};

// One file at one size and synthetic style.
class LibTTFSizedFontFace final : public FontFace {
public:
    LibTTFSizedFontFace(FontFileEntry& entry, double height, double width, int32_t styleFlags);

    FontGlyph* getGlyph(uint32_t charCode, int32_t renderKind) override;
    void addRef() override { ++refCount; }
    void release() override { --refCount; }  // the cache frees it, by time
    bool isItalic() const override;
    bool isBold() const override;
    int32_t getPixelSize() const override;
    const char* getFamilyName() const override;

    // Drops glyphs idle for a minute and not referenced; true when the face
    // itself may go too.
    bool sweep(int32_t now);

    // The render kind actually produced for a requested one.
    int32_t normaliseKind(int32_t renderKind) const;

    FontFileEntry& entry;
    double width, height;
    int32_t styleFlags;
    bool antialias;
    int32_t refCount = 0;
    int32_t lastUse = 0;
    int32_t now = 0;
    // Keyed by (kind << 32) | character, so no character code can alias
    // another's glyph.
    std::unordered_map<uint64_t, std::unique_ptr<LibTTFFontGlyph>> glyphs;

private:
    std::unique_ptr<LibTTFFontGlyph> renderGlyph(uint32_t glyphIndex, int32_t kind);
    std::unique_ptr<LibTTFFontGlyph> windowedGlyph(FT_GlyphSlot slot, uint32_t glyphIndex, int32_t kind);
};

class LibTTFFontDriver final : public FontDriver {
public:
    // Seconds now; tests pass their own clock and context.
    using Clock = int32_t (*)(void* context);

    // The default clock reads the system time.
    explicit LibTTFFontDriver(std::vector<std::string> searchList, Clock clock = nullptr,
                              void* clockContext = nullptr);
    ~LibTTFFontDriver() override;

    FontFace* getFontFace(const char* spec, int32_t faceIndex, double height, double width) override;
    bool testFont(char* reportStart, char* reportEnd, const char* spec, int32_t faceIndex, double height,
                  double width, double angle) override;

    const std::vector<std::string>& searchList() const { return searchList_; }
    // How many times a file was handed to FreeType to open.
    int32_t openAttempts() const { return openAttempts_; }
    // The cached entry for a name as given, or null.
    FontFileEntry* cachedFile(const char* name, int32_t faceIndex);

private:
    struct FileKey {
        std::string name;
        int32_t faceIndex;
    };
    struct FileKeyLess {
        bool operator()(const FileKey& a, const FileKey& b) const;
    };
    struct Report;

    FontFileEntry* lookupFile(const char* name, int32_t faceIndex, int32_t now);
    bool searchFile(const char* name, int32_t faceIndex, Report* report, FT_Face& face, std::string& path);
    FT_Face openFile(const std::string& path, int32_t faceIndex, Report* report);
    const std::vector<std::string>& standInFolders();
    void sweepIfDue(int32_t now);

    FT_Library library_ = nullptr;
    std::vector<std::string> searchList_;
    std::vector<std::string> standInFolders_;
    bool standInFoldersFound_ = false;
    Clock clock_;
    void* clockContext_;
    std::map<FileKey, std::unique_ptr<FontFileEntry>, FileKeyLess> files_;
    int32_t lastSweep_ = 0;
    int32_t openAttempts_ = 0;
};

}  // namespace ulm
