#pragma once
// The program's own vector picture: filled and stroked curves, each with its
// brush and pen, as a recording render context (CVectorRC) captures them. It
// plays back onto any render context scaled into a rectangle, and keeps
// itself in a file format of its own (a signature, then the archive record).
// A picture converted from PostScript may carry that PostScript too, for
// devices that take it as it is; its bytes close the file.

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CVectorRC.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvelGDI {

class CColourMapper;
class CColourVisitor;

class OMetaFile {
public:
    using Item = CVectorRC::Record;

    // Takes copies of what the context recorded, and the first PostScript
    // data a CMetaRecordRC took.
    void SetFromRecording(const CVectorRC& rc);
    const std::vector<Item>& GetItems() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }
    // The box of every curve, in the units they were recorded in.
    CRect GetBBox() const;

    // Plays the picture with its box mapped onto the rectangle; false when empty.
    bool Play(CRenderContext& rc, const O2DDblRect& rect) const;
    // Adds each colour the brushes and pens use as a pair onto itself.
    void FillMap(CColourMapper& mapper) const;
    // Hands each colour of the brushes and pens to the visitor, which may replace it.
    void RemapColours(CColourVisitor& visitor);

    // The PostScript the picture was made from, with its bounding box
    // (PostScript points); empty when it has none.
    void SetPostScript(std::string postScript, const O2DDblRect& boundingBox);
    bool HasPostScript() const { return !m_postScript.empty(); }
    const std::string& GetPostScript() const { return m_postScript; }
    const O2DDblRect& GetPostScriptBBox() const { return m_postScriptBBox; }
    // Where the PostScript lies in the bytes last saved or loaded.
    uint64_t GetPostScriptOffset() const { return m_postScriptOffset; }

    // The file form. Loading needs the paint classes registered; false, and
    // empty, for bytes of another kind or a damaged record.
    std::string Save() const;
    bool Load(std::string_view bytes);
    static bool IsOMetaFile(std::string_view bytes);

private:
    std::vector<Item> m_items;
    std::string m_postScript;
    O2DDblRect m_postScriptBBox;
    mutable uint64_t m_postScriptOffset = 0;
};

} // namespace OrvelGDI
