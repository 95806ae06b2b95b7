#pragma once
// The rectangular text frame: text flows through its columns, side by side
// within its box, and on through the columns of the frames linked after it
// (one layout per chain, shared by its frames). The base of the curve and
// shaped frames, which narrow the columns to their outline.
#include "document/IWrapFrame.h"
#include "objects/text/TextObject.h"
#include "text/ITextFrame.h"

#include "platform/kernel/CRefCount.h"
#include "platform/story/CWrapShape.h"

#include <vector>

namespace Story {
class CColumn;
}
class FrameLayout;
class O2DOutline;

class Frame : public TextObject, public ITextFrame, public IWrapFrame {
    VT_DECLARE_SERIAL(Frame)

public:
    static constexpr int kSchema = 8;
    // MulDiv(500, 72000, 2540): 5 mm.
    static constexpr int32_t kDefaultGap = 14173;
    // MulDiv(300, 72000, 2540): the document default, 3 mm.
    static constexpr int32_t kDocumentDefaultGap = 8504;
    static constexpr int32_t kMinimumHeight = 10000;
    enum ContinuedType : int { kNotContinued = 0, kContinuedFrom = 1, kContinuedOn = 2 };
    enum Overflow : int { kOverflowHidden = 0, kOverflowVisible = 1, kOverflowScrollBar = 2, kOverflowAuto = 3 };
    using WrapShapeList = std::vector<Kernel::CPtr<const Story::CWrapShape>>;

    Frame();
    // withStory: the copy gets its own copy of the chain's story (alone in
    // a new layout); without, it has columns but no layout.
    Frame(const Frame& other, bool withStory = true);
    ~Frame() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Frame>(*this, true); }
    virtual std::unique_ptr<Frame> DuplicateWithoutStory() const { return std::make_unique<Frame>(*this, false); }
    void CopyFrom(const DrawObject& source) override;
    // Everything but the story: attributes, then as many columns as the other
    // with the same rectangles.
    void CopyFrameFrom(const Frame& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    // --- Text interface ---
    bool IsComposed() const override;
    bool IsHtml() const override { return m_htmlFrame; }
    bool IsHtmlText() const override { return m_htmlFrame; }
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetTextLayout(int index) const override;
    int GetColumnCount() const override { return int(m_columns.size()); }
    Story::CColumn* GetColumn(int index) const override;
    bool HasText() const override;
    void ComposeText() override;
    void UncomposeText() override;

    // --- Columns ---
    // At least one column; new ones go into the layout after the last.
    void SetColumnCount(int count);
    void SetColumnGap(int32_t gap);
    int32_t GetColumnGap() const { return m_gap; }
    void SetLeftMargin(int32_t margin);
    void SetRightMargin(int32_t margin);
    // The margins alone, the columns left where they are (undo).
    void SetMarginsOnly(int32_t left, int32_t right)
    {
        m_leftMargin = left;
        m_rightMargin = right;
    }
    int32_t GetLeftMargin() const { return m_leftMargin; }
    int32_t GetRightMargin() const { return m_rightMargin; }
    const CRect& GetPadding() const { return m_padding; }
    void SetPadding(const CRect& padding) { m_padding = padding; }
    // Columns side by side over the width less the margins, over the whole height.
    void LayoutColumns();
    Story::CColumn* GetFirstColumn() const { return m_columns.empty() ? nullptr : m_columns.front().get(); }
    Story::CColumn* GetLastColumn() const { return m_columns.empty() ? nullptr : m_columns.back().get(); }

    bool GetTextWrap() const { return m_textWrap; }
    void SetTextWrap(bool on) { m_textWrap = on; }
    int GetVAlignType() const { return m_vAlign; }
    void SetVAlignType(int type) { m_vAlign = type; }
    void SetAutoFit(int mode) { m_autoFit = mode; }
    int GetAutoFit() const { return m_autoFit; }
    // An HTML frame cannot be mirrored and has no brush transparency.
    void SetHtmlFrame(bool on);
    int GetOverflowOption() const { return m_overflow; }
    void SetOverflowOption(int option) { m_overflow = option; }
    int GetContinuedFrameType() const override { return m_continuedType; }
    void SetContinuedFrameType(int type) { m_continuedType = type; }

    // --- Chain ---
    // The frame's layout, made with a new story in the frame's story root
    // (or given: the frame joins it at the end).
    FrameLayout* GetOrCreateLayout(FrameLayout* join = nullptr);
    // Leaves the chain; the layout and story stay with the other frames.
    void LeaveLayout();
    // Links `next` after this frame: it leaves its own chain (its text is dropped).
    bool LinkTo(Frame* next);
    Frame* GetNextFrame() const;
    Frame* GetPreviousFrame() const;
    // 0-based place in the chain; -1 without a layout.
    int GetChainIndex() const;
    int GetChainLength() const;

    // --- Wrap shapes: outlines the text of every column avoids ---
    const WrapShapeList& GetWrapShapes() const { return m_wrapShapes; }
    // Empties the list, lets the kind add its own shape, and (unless
    // keepColumns) hands the list to the columns.
    void ResetWrapShapes(bool keepColumns = false);
    // The object's wrap outline (in its coordinates, mapped into the frame's
    // through both transforms) when it overlaps the frame's box.
    // `move` (when given) carries the object's outline further first, as a
    // master's objects are carried onto the page that shows them.
    bool AddWrapShapeFor(DrawObject& object, const O2DLtGeneral* move = nullptr);
    void AddWrapShape(const Story::CWrapShape* shape);
    // The first polygon of an outline as the shape the columns keep their
    // text inside (curve and shaped frames); nothing without one.
    void AddInsideShape(const O2DOutline& outline);
    // A curve flattened into the polygons of a wrap shape (those of at least three points).
    static std::vector<std::vector<O2DDblPoint>> WrapPolygons(const O2DPolyCurve& curve);
    // The kind's own shape (curve and shaped frames); nothing here.
    virtual void UpdateWrapShapes() {}

    // --- What a spread's text-wrap update asks of the frame ---
    bool IsTextWrapOn() const override { return m_textWrap; }
    void ClearWrapShapes() override { ResetWrapShapes(true); }
    void AddWrapShape(DrawObject* shape, const O2DLtGeneral* translation) override;
    // The columns take the shapes and the text is composed around them.
    void Reflow() override;

    // --- Page object ---
    // Sized to the rectangle and moved to its corner; a creation tool gives
    // the document's defaults through ApplyDefaultAttributes first.
    void InitialiseInRect(const CRect& rect);
    void ApplyScale(const O2DLtScale& scale) override;
    void Transform(const O2DLtBase& t, bool flag = false) override;
    void RecalcBounds() override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    virtual void DrawFillAndLine(OrvelGDI::CRenderContext& rc);
    void DrawText(OrvelGDI::CRenderContext& rc);
    void DrawColumnGuides(OrvelGDI::CRenderContext& rc);
    // With "Clean Design" on, on screen: the columns' outlines.
    void DrawBackground(OrvelGDI::CRenderContext& rc) override;
    // A hairline round the frame's box.
    void DrawForeground(OrvelGDI::CRenderContext& rc) override;
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;
    OrvelGDI::CMargins GetMargins() const override;

    unsigned GetHtmlIdPrefixId() const override { return 3551; }
    const char* GetEditToolName() const override { return "FrameEditTool"; }
    std::wstring GetKindDisplayName() const override;
    std::wstring GetNameBase() const override { return GetKindDisplayName(); }
    std::wstring GetTypeName() const override;
    bool HasObjectDefaults() const override { return true; }
    bool SupportsIrregularCrop() const override { return !m_htmlFrame; }
    bool CanMeshWarp() const override { return !m_htmlFrame; }
    bool CanHaveEffects() const override { return !m_htmlFrame; }
    bool IsGraphicExportSafe() const override { return !m_htmlFrame; }
    bool CanRotate() const override { return !m_htmlFrame; }
    bool CanFlip() const override { return !m_htmlFrame; }
    bool SupportsLineAlignment() const override { return !m_htmlFrame; }
    bool CanHaveDecoration() const override { return !m_htmlFrame; }
    bool AllowsBorderPage() const override { return !m_htmlFrame; }
    bool CanSubmitForm() const override { return !m_htmlFrame; }
    bool CanHaveHyperlink() const override { return true; }
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& rect) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

    // --- ITextFrame ---
    FrameLayout* GetFrameLayout() const override { return m_layout; }
    void SetFrameLayout(FrameLayout* layout) override { m_layout = layout; }
    void OnAddedToLayout() override;
    void OnRemovingFromLayout() override;
    void OnLayoutDestroyed() override;
    bool HoldsBodyColumn(const Story::CColumn& column) const override;
    bool HoldsNoteColumn(const Story::CColumn&) const override { return false; }
    int GetSavedFrameIndex() const override { return m_chainIndex; }
    void OnColumnStarted(Story::CColumn&) override {}
    void OnColumnFinished(Story::CColumn&) override {}
    // The first or last column composed: continued-from or continued-on
    // notes among the frame's children move to it.
    void OnColumnComposed(Story::CColumn& column) override;
    void OnTextUncomposed() override {}
    const void* GetTextObject() const override { return static_cast<const TextObject*>(this); }
    const void* GetSpread() const override { return const_cast<Frame*>(this)->DrawObject::GetSpread(); }
    O2DLtGeneral GetWorldTransform() const override { return GetTotalTransform(); }
    bool GetColumnInfo(Story::CLayout::ColumnInfo what, int kind, std::wstring& text) const override;
    bool GetPageAreas(Story::CLayout::PageAreas& areas) const override;
    using DrawObject::GetSpread;

    // A note frame (continued-from or continued-on) placed and sized on its
    // parent: at the top of the parent's first column, or below the last
    // line of its last column; as wide as its column (or its one line) and as
    // tall as its text.
    void PlaceAsContinued(const Frame& parent);

    // The column rectangles, in order (for the position record).
    std::vector<CRect> GetColumnRects() const;
    void SetColumnRects(const std::vector<CRect>& rects);

protected:
    // Columns and wrap shapes changed: every column takes the list again and
    // the layout composes anew.
    void RefreshColumns();
    // The usable width: |width| less the gaps and margins.
    int32_t UsableWidth() const;
    // After the whole record of a kind was read: a story read with it joins
    // the open StoryRootScope's root.
    void FinishLoad();
    // Puts the story and layout read from a record in place and joins them.
    void JoinLoadedChain(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<FrameLayout> layout);

private:
    void AddColumn(Kernel::CPtr<Story::CColumn> column);
    void ApplyWrapShapes(Story::CColumn& column) const;
    void ClearColumns();
    bool IsRightToLeft() const;
    void WriteWrapShapes(IClassProperty* bag) const;
    void ReadWrapShapes(IClassProperty* bag);
    void SerializeWrapShapes(CArchive& ar);

    WrapShapeList m_wrapShapes;
    int32_t m_leftMargin = 0;
    int32_t m_rightMargin = 0;
    CRect m_padding;
    std::vector<Kernel::CPtr<Story::CColumn>> m_columns;
    FrameLayout* m_layout = nullptr;
    // Keeps the chain's layout and story while the frame is in it.
    Kernel::CPtr<FrameLayout> m_layoutHold;
    Kernel::CPtr<Story::CStory> m_storyHold;
    int m_chainIndex = -1;
    int32_t m_gap = kDefaultGap;
    bool m_textWrap = true;
    int m_vAlign = 0;
    int m_autoFit = 0;
    int m_continuedType = kNotContinued;
    bool m_htmlFrame = false;
    int m_overflow = kOverflowHidden;
};
