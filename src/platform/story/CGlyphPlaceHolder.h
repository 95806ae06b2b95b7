#pragma once
// An object that stands in the text as one character (U+FFFC): a picture
// or other page object anchored inline. The engine asks it for its size,
// makes room for it on the line, tells it where it was placed and lets it
// draw itself. Hosts derive their anchored objects from it. Shared by
// reference count; a change of its size must be followed by the layouts'
// Invalidate.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CWrapShape.h"

#include <string>

class IClassProperty;

namespace OrvelGDI {
class CRenderContext;
}

namespace Story {

class CColumn;
class CGlyphAtts;
class CLayout;
struct CLine;
struct CLineRun;

class CGlyphPlaceHolder : public Kernel::CRefCount {
public:
    static constexpr wchar_t kCharacter = 0xFFFC;

    // Document units; the descent is below the baseline.
    virtual double GetWidth() const = 0;
    virtual double GetAscent() const = 0;
    virtual double GetDescent() const { return 0; }
    // The run it stands in, told before its size is asked: the font size and
    // the font's ascent and descent (document units). Objects that scale
    // with the text or align to it read them.
    virtual void SetRunMetrics(double fontSize, double ascent, double descent) const
    {
        (void)fontSize, (void)ascent, (void)descent;
    }
    // The run's attributes, told with its metrics: some say how the object shows.
    virtual void SetRunAtts(const CGlyphAtts& atts) const { (void)atts; }
    // Composition put it in the column with its left edge at x on the baseline.
    virtual void OnPlaced(const CColumn& column, double x, double baseline)
    {
        (void)column, (void)x, (void)baseline;
    }
    virtual void Draw(OrvelGDI::CRenderContext& rc, double x, double baseline) const
    {
        (void)rc, (void)x, (void)baseline;
    }

    // A floating object takes no room on its line. Once the line is placed
    // (the object's run in it, its left edge at the run's left) it says where
    // its box goes and gives the shape the column's text then flows around,
    // in the column's space; the layout tells it of the areas around the column.
    // kNoFit: it does not fit the column here, and its line moves on to the
    // next column unless it already stands at a column's top.
    enum FloatResult { kInLine, kFloated, kNoFit };
    struct Floating {
        // Told: the shapes the column's text already flows around here.
        const std::vector<Kernel::CPtr<const CWrapShape>>* others = nullptr;
        Kernel::CPtr<const CWrapShape> shape; // null: text runs over it
        double left = 0;
        double top = 0;
        double width = 0;  // of the box
        double height = 0;
    };
    virtual FloatResult PlaceFloating(const CLayout& layout, const CColumn& column, const CLine& line,
                                      const CLineRun& run, Floating& placed) const
    {
        (void)layout, (void)column, (void)line, (void)run, (void)placed;
        return kInLine;
    }
    // Draws a floating object with its box's top-left at (left, top).
    virtual void DrawFloating(OrvelGDI::CRenderContext& rc, double left, double top) const
    {
        (void)rc, (void)left, (void)top;
    }

    // Objects a story stores with its text: the name their class is made
    // by when the story is read (empty for objects the host keeps itself),
    // and their settings as named properties.
    virtual std::string GetStoredClassName() const { return {}; }
    virtual bool WriteProperties(IClassProperty* node) const
    {
        (void)node;
        return true;
    }
    virtual bool ReadProperties(IClassProperty* node)
    {
        (void)node;
        return true;
    }
    // Each stored class registers how it is made; null for a name not registered.
    using Creator = CGlyphPlaceHolder* (*)();
    static void RegisterClass(const std::string& name, Creator creator);
    static Kernel::CPtr<CGlyphPlaceHolder> Create(const std::string& name);
};

} // namespace Story
