/*
 * Splits the map text into tags at every '>' and parses each tag's coords once, so a point query
 * only tests ready-made number lists. getHotSpot must come first: it stores the hit in lastHit_,
 * and the key and value getters read that area through pair(). pair() calls buildPairs only when
 * the hit area differs from the one last built, so strings handed out stay valid until pairs are
 * built for another area.
 */
#include "chart/image_map_handler_impl.h"

#include <climits>
#include <unordered_map>

#include "chart/image_map_area.h"
#include "chart/image_map_text.h"
#include "core/text/ascii_case.h"

namespace {

// Where a key's value sits in the pairs. A type of our own keeps the map's
// code out of the library's exports.
struct ValueSlot {
    size_t index;
};

}  // namespace

ImageMapHandler* ImageMapHandler::create(const char* imageMap) { return new ImageMapHandlerImpl(imageMap); }

// tags_ holds views into mapText_, so the text must not change after this.
ImageMapHandlerImpl::ImageMapHandlerImpl(const char* imageMap) : mapText_(imageMap ? imageMap : "") {
    std::string_view text(mapText_);
    size_t start = 0;
    // Text after the last '>' is no tag.
    for (size_t end; (end = text.find('>', start)) != text.npos; start = end + 1)
        tags_.push_back(text.substr(start, end - start));
    areas_.reserve(tags_.size());
    // One entry per tag, even without coords, keeps areas_[i] and tags_[i] in step.
    for (std::string_view tag : tags_) areas_.push_back(ulm::readMapCoords(ulm::readMapAttribute(tag, "coords")));
}

void ImageMapHandlerImpl::destroy() { delete this; }

int ImageMapHandlerImpl::getHotSpot(int32_t x, int32_t y) {
    // Tag counts fit an int: the map text came in as one C string.
    if (areas_.size() > kLastHitShortcutAreas && lastHit_ >= 0 && ulm::mapAreaContains(areas_[lastHit_], x, y))
        return lastHit_ + 1;
    // The INT_MAX bound keeps the one-based result within int.
    for (size_t i = 0; i < areas_.size() && i < size_t(INT_MAX); ++i) {
        if (ulm::mapAreaContains(areas_[i], x, y)) {
            lastHit_ = static_cast<int32_t>(i);
            return lastHit_ + 1;
        }
    }
    // After a miss the getters return null; the built pairs stay and serve again if the same area
    // is hit next.
    lastHit_ = -1;
    return 0;
}

// Needs lastHit_ >= 0, which pair() checks. Works on a local list and swaps it in last, so an
// exception leaves the old pairs intact.
void ImageMapHandlerImpl::buildPairs() {
    std::string_view tag = tags_[lastHit_];
    std::vector<std::string> pairs;
    std::string href = ulm::decodeCharacterReferences(ulm::readMapAttribute(tag, "href"));
    size_t question = href.find('?');
    pairs.push_back("path");
    pairs.push_back(href.substr(0, question));

    // "path" is entered beforehand, so a query parameter of that name is joined to the path value.
    std::unordered_map<std::string, ValueSlot> valueOfKey{{"path", ValueSlot{1}}};
    if (question != href.npos) {
        std::string_view query = std::string_view(href).substr(question + 1);
        while (!query.empty()) {
            size_t amp = query.find('&');
            std::string_view piece = query.substr(0, amp);
            query = amp == query.npos ? std::string_view() : query.substr(amp + 1);
            if (piece.empty()) continue;
            size_t equals = piece.find('=');
            std::string name(piece.substr(0, equals));
            for (char& c : name) c = ulm::asciiLower(c);
            std::string value =
                equals == piece.npos ? std::string() : ulm::decodePercentEscapes(piece.substr(equals + 1));
            // The name goes to pairs.size() and its value one further. With "a?x=1&X=2", x gets
            // slot 3 and the second value joins it as "1\x1F2".
            auto [it, fresh] = valueOfKey.try_emplace(name, ValueSlot{pairs.size() + 1});
            if (fresh) {
                pairs.push_back(std::move(name));
                pairs.push_back(std::move(value));
            } else {
                pairs[it->second.index] += '\x1F';
                pairs[it->second.index] += value;
            }
        }
    }
    // Added after the query keys and not merged, so getValue("title") finds a query parameter
    // called title first.
    pairs.push_back("coords");
    pairs.push_back(std::string(ulm::readMapAttribute(tag, "coords")));
    pairs.push_back("title");
    pairs.push_back(ulm::decodeCharacterReferences(ulm::readMapAttribute(tag, "title")));
    pairs_.swap(pairs);
    pairsArea_ = lastHit_;
}

const std::string* ImageMapHandlerImpl::pair(int32_t i) {
    if (lastHit_ < 0 || i < 0) return nullptr;
    if (pairsArea_ != lastHit_) buildPairs();
    return size_t(i) < pairs_.size() / 2 ? &pairs_[2 * size_t(i)] : nullptr;
}

const char* ImageMapHandlerImpl::getKey(int32_t i) {
    const std::string* p = pair(i);
    return p ? p[0].c_str() : nullptr;
}

const char* ImageMapHandlerImpl::getValue(int32_t i) {
    const std::string* p = pair(i);
    return p ? p[1].c_str() : nullptr;
}

const char* ImageMapHandlerImpl::getValue(const char* key) {
    if (!key) return nullptr;
    for (int32_t i = 0; const std::string* p = pair(i); ++i)
        if (ulm::asciiEqualNoCase(p[0], key)) return p[1].c_str();
    return nullptr;
}
