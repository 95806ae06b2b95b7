#pragma once
// What the engine asks of its host when rich text it reads holds more than
// characters (pictures, shapes, text boxes): the host makes its own object
// of the description and hands back the glyph that anchors it in the text, or
// nothing, in which case the place stays empty. The host registers one as
// the default; readers without a factory leave such objects out.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CLineAtt.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Story {

class CStory;

// The engine's description of an object met in rich text; measures in document units.
struct ObjectDescription {
    // 0 or less: no size given (the object keeps its natural size).
    int32_t width = 0;
    int32_t height = 0;
    // Degrees, anticlockwise.
    double angle = 0;
    bool floating = false;
    bool hasHorizontalOffset = false;
    bool hasVerticalOffset = false;
    int32_t horizontalOffset = 0;
    int32_t verticalOffset = 0;

    // A picture's brightness and contrast, each -100..100 (0 changes nothing).
    int brightness = 0;
    int contrast = 0;

    // The outline drawn round the object (plain frames and objects without one: 0).
    enum ShapeKind { kNoShape = 0, kEllipse = 10, kRectangle = 12, kRoundedRectangle = 13 };
    int shapeKind = kNoShape;
    // Colours are red in the low byte, then green, then blue.
    struct Fill {
        enum Kind { kNone = 0, kSolid = 1, kLinear = 2 };
        int kind = kNone;
        uint32_t first = 0;
        uint32_t second = 0;
        // -100..100: where between the ends the gradient turns back (0: it does not).
        int focus = 0;
        // Degrees the gradient's line turns anticlockwise from left-to-right.
        double angle = 0;
    };
    Fill fill;
    // A text box's outline and its insets (only the left and right are used).
    struct Border {
        enum Kind { kNone = 0, kSolid = 1, kDashed = 3 };
        int kind = kNone;
        int32_t width = 0;
        uint32_t colour = 0;
    };
    Border border;
    bool hasMargins = false;
    int32_t leftMargin = 0;
    int32_t rightMargin = 0;

    // A table's grid: cells row by row, measures in document units.
    struct TableGrid {
        int columns = 0;
        int rows = 0;
        enum HeightRule { kAuto = 0, kExact = 1, kAtLeast = 2 };
        // Per row: its height (0: none given) and how the height is kept.
        std::vector<std::pair<int32_t, int>> rowHeights;
        // Per column: its width (0: none given).
        std::vector<int32_t> columnWidths;
        // Per cell, row by row: the width given for a cell of one column (0: none).
        // A column takes the largest given for its cells, else its own.
        std::vector<int32_t> cellWidths;
        // Cells made one: from the first column and row to before the end ones.
        struct Merge {
            int firstColumn = 0;
            int firstRow = 0;
            int endColumn = 0;
            int endRow = 0;
        };
        std::vector<Merge> merges;
        // Solid colours of cells, by the cell's index (row by row).
        std::vector<std::pair<size_t, uint32_t>> cellFills;
        // Lines drawn along cells: the sides (1 top, 8 bottom, 64 left, 128
        // right, 16 between rows, 32 between columns) of a range of cells
        // (from the first column and row to before the end ones), a solid
        // line of the width in the colour.
        struct Border {
            int firstColumn = 0;
            int firstRow = 0;
            int endColumn = 0;
            int endRow = 0;
            unsigned sides = 0;
            int32_t width = 0;
            uint32_t colour = 0;
        };
        std::vector<Border> borders;
        // Every cell's margins: left, top, right, bottom.
        bool hasCellMargins = false;
        int32_t cellMargins[4] = {0, 0, 0, 0};
    };
    TableGrid table;
};

class ObjectFactory : public Kernel::CRefCount {
public:
    ~ObjectFactory() override = default;
    // Picture bytes as read from the text (their format told by the bytes, the name only naming them).
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreatePictureFromData(const std::string& data, const std::wstring& name,
                                                                  const ObjectDescription& description) = 0;
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreatePictureFromFile(const std::filesystem::path& path,
                                                                  const ObjectDescription& description) = 0;
    virtual Kernel::CPtr<ObjectFactory> Clone() const = 0;
    // A drawn shape; null when the host makes none.
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreateShape(const ObjectDescription& description)
    {
        (void)description;
        return nullptr;
    }
    // A text box: its glyph, and through `story` the story its text goes in.
    // The reader fills the story and then hands the glyph to FinishTextFrame.
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreateTextFrame(const ObjectDescription& description, CStory*& story)
    {
        (void)description;
        story = nullptr;
        return nullptr;
    }
    virtual void FinishTextFrame(const ObjectDescription& description, CGlyphPlaceHolder& glyph)
    {
        (void)description, (void)glyph;
    }
    // A paragraph's rule: a solid line of the width (document units) in the
    // colour (black when none is given), or, not visible, no line at all.
    virtual Kernel::CPtr<CLineAtt> CreateParagraphLine(int32_t width, bool hasColour, uint32_t colour, bool visible)
    {
        (void)width, (void)hasColour, (void)colour, (void)visible;
        return nullptr;
    }
    // A table of the description's grid: its glyph, and through `cells`
    // each cell's story, row by row. The reader fills the stories and then
    // hands the glyph to FinishTable, which sizes rows and columns to them.
    virtual Kernel::CPtr<CGlyphPlaceHolder> CreateTable(const ObjectDescription& description, std::vector<CStory*>& cells)
    {
        (void)description;
        cells.clear();
        return nullptr;
    }
    virtual void FinishTable(const ObjectDescription& description, CGlyphPlaceHolder& glyph)
    {
        (void)description, (void)glyph;
    }

    // The factory readers use; null when the host has none.
    static void SetDefault(ObjectFactory* factory);
    static ObjectFactory* GetDefault();
};

} // namespace Story
