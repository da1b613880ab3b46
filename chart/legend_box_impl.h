// The legend: key entries laid out once in columns or flowing rows inside a
// text box whose settings (position, box, margins, font, key-text template)
// serve the legend.
#pragma once

#include <string>
#include <vector>

#include "chart/legend_box.h"
#include "chart/text_box_impl.h"
#include "core/io/ostream.h"

// Joins the legend interface to the text box implementation and owns the keys with their texts and
// icons. Settings and keys belong before the first layout(): that call fixes order, sizes and
// positions, and later changes do not arrange the keys again.
class LegendBoxImpl : public LegendBox, public TextBoxImpl {
public:
    // A legend not yet placed sits here; it is neither arranged nor painted.
    static constexpr int kNotPlaced = int(0xff800001u);

    LegendBoxImpl();
    ~LegendBoxImpl() override;
    // Keys hold raw owning pointers, so a copied legend would free the same objects twice.
    LegendBoxImpl(const LegendBoxImpl&) = delete;
    LegendBoxImpl& operator=(const LegendBoxImpl&) = delete;

    void setCols(int n) override;
    void setReverse(bool reverse) override { reverse_ = reverse; }
    void addKey(int pos, LegendText* text, int color, int lineWidth, ulm::Shape* icon) override;
    void addKey2(int pos, const char* text, int color, int lineWidth,
                 const DrawArea* drawarea) override;
    void addKey(int pos, LegendText* text, int color, int lineWidth,
                const DrawArea* drawarea) override;
    void addKey(const char* text, int color, int lineWidth, const DrawArea* drawarea) override;
    void setKeySize(int width, int height, int gap) override;
    void setKeySpacing(int keySpacing, int lineSpacing) override;
    void setKeyBorder(int edgeColor, int raisedEffect) override;
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                int offsetX, int offsetY) override;
    void setLineStyleKey(bool lineStyle) override { lineStyleKey_ = lineStyle; }
    int getKeyWidth() const override;
    int getKeyHeight() const override;
    void paintKey(DrawArea* d, int x, int y, int color, int lineWidth, ulm::Shape* icon,
                  TTFText* text, int fontColor) override;
    void layout(DrawArea* d) override;
    void paintAt(DrawArea* d, int dx, int dy) override;

    using TextBoxImpl::getImageCoor;

    int getCols() const { return cols_; }
    int keyCount() const { return int(keys_.size()); }
    // The key text of key i in list order, for checks and image maps.
    const char* keyText(int i);

private:
    // Copies are shallow and the key has no destructor: whoever drops a key from a list must call
    // release().
    struct Key {
        // Relative to the area inside the margins; set while arranging and then shifted by
        // sizeBox.
        int x = 0, y = 0;
        // Sort value, not an index; gaps and duplicates are allowed.
        int order = 0;
        LegendText* text = nullptr;  // owned
        // Null until layout() has built the text of a placed legend.
        TTFText* layout = nullptr;   // owned
        int color = 0;
        int lineWidth = 0;
        ulm::Shape* icon = nullptr;  // owned
    };

    static void release(Key& key);
    bool isPlaced() const;
    int keyBoxWidth(const Key& key) const;
    int keyBoxHeight(const Key& key) const;
    void resolveAutomaticValues(DrawArea* d);
    int64_t availableWidth(DrawArea* d) const;
    void arrangeRows(int64_t available, int64_t& contentW, int64_t& contentH);
    void arrangeColumns(int64_t available, int64_t& contentW, int64_t& contentH);
    void sizeBox(int64_t contentW, int64_t contentH);

    // In the order added until layout() sorts it.
    std::vector<Key> keys_;
    // Used for the automatic sizes alone, never shown or counted by keyCount().
    std::vector<Key> sizingKeys_;
    // -1 stands for automatic until layout() stores the resolved value here.
    int keyWidth_ = -1, keyHeight_ = -1, keyGap_ = -1;
    int keySpacing_ = -1, lineSpacing_ = -1;
    // The default of 1 matches the vertical flag set in the constructor.
    int cols_ = 1;
    bool reverse_ = false;
    // layout() may turn this on, but never off.
    bool lineStyleKey_ = false;
    int keyBorderColor_ = int(0xffff0001u);
    int keyBorderRaised_ = 0;
    ulm::ostrstream imageMap_;
    // Backs the pointer returned by getImageCoor, which getHTMLImageMap also overwrites.
    std::string keyCoor_;
    // Never cleared once set; a call without a canvas leaves it false.
    bool laidOut_ = false;
};
