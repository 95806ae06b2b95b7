#pragma once
// How an object anchored in text is placed: inline, where it sits on the
// text line like a large character, or floating, where it is positioned
// against an area of the frame or page and text wraps around it. A plain
// record, copied by value; the initial values are the defaults.
//
// Document settings, with the types the document registers them as:
//   "AnchoredObject Is Floating"                    bool
//   "AnchoredObject Inline Align"                   int (InlineAlign)
//   "AnchoredObject Inline Offset"                  double, percent of the object height
//   "AnchoredObject Inline Is Scale"                bool
//   "AnchoredObject Inline Scale"                   double, percent of the font size
//   "AnchoredObject H Align" / "... V Align"        int (Align)
//   "AnchoredObject H Area" / "... V Area"          int (Area)
//   "AnchoredObject H Keep Within" / "... V ..."    bool
//   "AnchoredObject H Is Rel" / "... V Is Rel"      bool
//   "AnchoredObject H Rel Offset" / "... V ..."     double, percent of the object width / height
//   "AnchoredObject H Abs Offset" / "... V ..."     int, document units
//   "AnchoredObject Is Mirror"                      bool
//   "AnchoredObject Collision Rule"                 int (Collision)

#include "objects/IAnchorRecord.h"

#include <cstddef>
#include <cstdint>

class IClassProperty;

class AnchoredObjectSettings : public IAnchorRecord {
public:
    enum InlineAlign : int { INLINE_TOP, INLINE_MIDDLE, INLINE_BOTTOM, INLINE_DESCENDER };
    // On the vertical axis "inside left" is the top and "inside right" the bottom.
    enum Align : int { OUTSIDE_BEFORE, OUTSIDE_AFTER, INSIDE_LEFT, INSIDE_RIGHT, INSIDE_CENTER };
    enum Area : int { AREA_GLYPH, AREA_TEXT_MARGIN, AREA_COLUMN, AREA_FRAME, AREA_PAGE_MARGIN, AREA_PAGE };
    enum Collision : int {
        COLLISION_ALLOW,
        COLLISION_PACK_INTO_LINES,
        COLLISION_LEFT_TO_RIGHT,
        COLLISION_TOP_TO_BOTTOM,
        COLLISION_RIGHT_TO_LEFT,
        COLLISION_BOTTOM_TO_TOP,
    };

    // One axis of a floating object's position.
    struct Axis {
        Align align = INSIDE_LEFT;
        Area area = AREA_COLUMN;
        bool isKeepWithin = true;
        bool isOffsetRel = false;
        double relOffset = 0.0;
        int32_t absOffset = 0;
        bool operator==(const Axis&) const = default;
    };

    bool isFloating = true;
    InlineAlign inlineAlign = INLINE_TOP;
    bool isInlineScale = false;
    double inlineScale = 100.0;
    double inlineOffset = 0.0;
    Axis h;
    bool isMirror = false;
    Axis v{INSIDE_LEFT, AREA_GLYPH};
    Collision collision = COLLISION_ALLOW;

    bool IsFloating() const override { return isFloating; }
    // Writes the floating mark and the keys of the placement in use: the
    // inline ones (the scale only when scaling) or the floating ones (per
    // axis the relative or the absolute offset, as the axis uses).
    void SaveDefaults(OCAttributesMgr& settings) const override;
    // Reads every key that is present with its registered type; a key that
    // is missing, of another type or, for an enumeration, out of range leaves
    // its field as it was.
    void LoadDefaults(const OCAttributesMgr& settings);

    bool operator==(const AnchoredObjectSettings& other) const;
    // Every field in field order, combined as the Boost hash does.
    size_t GetHash() const;

    // The named-property form of an anchored object: "isFloating", then the
    // keys of the placement in use, enumerations by name.
    void WriteProperties(IClassProperty* node) const;
    // False when the node has no "isFloating" (an older document: the caller
    // reads the legacy alignment). Otherwise every key is read; a missing key
    // or unknown name takes the default when the bag asks for defaults, else
    // leaves the field as it was.
    bool ReadProperties(IClassProperty* node);

    // Older documents describe an anchored object by one alignment value (0 to
    // 6), an indent and four margins. The settings they give (from the
    // defaults) and the wrap the object takes; false for values above 6.
    struct Margins {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    struct LegacyWrap {
        Margins margins;
        int mode = 0; // 2 floating, 0 inline
        int side = 1;
    };
    static bool FromLegacy(int value, int32_t indent, const Margins& margins, AnchoredObjectSettings& settings,
                           LegacyWrap& wrap);
};
