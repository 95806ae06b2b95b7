#pragma once
// The selected page objects of one document, in selection order. Each entry
// is an object with a sub-index naming a part of it (-1 for the whole
// object); without a forced add no pair occurs twice. The selection never
// owns its objects.
#include "document/core/BaseSelection.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/kernel/CRefCount.h"
#include "platform/table/CRange.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class DrawObject;
class ISelectionVisitors;
class KendrelDoc;
class Layer;
class Spread;
class Tree;
namespace Story {
class CSelection;
class CStory;
} // namespace Story

class Selection : public BaseSelection {
    VT_DECLARE_DYNAMIC(Selection)

public:
    struct Entry {
        DrawObject* object;
        int subIndex;
        bool operator==(const Entry&) const = default;
    };

    explicit Selection(KendrelDoc* document = nullptr);
    Selection(KendrelDoc* document, DrawObject* object);
    // A copy holds its own copy of the text selection.
    Selection(const Selection& other);
    Selection& operator=(const Selection& other);
    ~Selection() override;

    KendrelDoc* GetDocument() const { return m_document; }
    bool IsEmpty() const override { return m_entries.empty(); }
    // ISelection.
    std::unique_ptr<ISelection> Clone() const override { return std::make_unique<Selection>(*this); }
    bool GetPageNumbers(std::vector<int>& pages) const override;
    void RenderObjects(OrvelGDI::CRenderContext& rc, CObject* owner) const override;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // Null when the index is out of range.
    DrawObject* GetObjectAt(int index) const;
    int GetSubIndexAt(int index) const;
    // The object when exactly one is selected.
    DrawObject* GetSingleObject() const { return GetCount() == 1 ? m_entries[0].object : nullptr; }
    DrawObject* GetLastAdded() const { return m_lastAdded; }

    // The new index; -1 for null, or for a pair already present unless forced.
    int Add(DrawObject* object, bool forced = false, int subIndex = -1);
    // Puts the pair first unless it is present.
    void AddFirst(DrawObject* object, int subIndex = -1);
    // The first entry of the object, whatever its sub-index.
    void Remove(const DrawObject* object);
    void RemovePair(const DrawObject* object, int subIndex);
    void RemoveAt(int index);
    // Every entry of the other selection, by pair or by object.
    void RemoveObjectsOf(const Selection& other, bool byPair);
    // False when already empty.
    bool Clear();
    // Takes one object in: exclusive replaces the selection, toggle takes a
    // selected pair out, sort orders the entries by spread. Selecting an
    // object drops its selected ancestors and descendants, and its ancestors
    // are told. Answers whether the selection changed.
    bool SelectObject(DrawObject* object, bool exclusive, bool toggle = false, bool sort = false,
                      int subIndex = -1);
    // Every entry of the other selection on the spread (all for null), then
    // sorted by spread.
    void CopyObjectsOnParent(const Selection& other, const Spread* spread);
    // Whether any entry lay on the layer.
    bool RemoveObjectsOnLayer(const Layer* layer);

    // Entries without a spread first, then by the spread's index, page
    // spreads before masters; the entries of one spread end up together.
    void SortBySpread();
    // The same between spreads; on one spread, by the page the object lies on.
    void SortBySpreadAndPage();
    // After that sort, the first object's page within its spread; 0 when empty.
    int GetFirstPageIndex();
    // After sorting: the spread of the first entry, and the spread of the
    // first entry after the run on a spread.
    Spread* GetFirstParent();
    Spread* GetNextParent(const Spread* spread) const;
    DrawObject* GetFirstObjectOnParent(const Spread* spread) const;
    // The entry after the object when it lies on the same spread.
    DrawObject* GetNextSibling(const DrawObject* object) const;
    int CountOnParent(const Spread* spread) const;
    int CountParents();
    bool HasSeveralParents();
    // At least two entries, no two on one spread.
    bool EachOnOwnSpread() const;

    bool AnyOnMasterPage() const;
    bool IsSingleOnPasteboard() const;
    // Every object has the first one's parent (true when empty).
    bool AllSameParent() const;
    // ... and they are all of that parent's children.
    bool AllChildrenOfParent() const;
    bool AnyGroupedOrInline() const;
    bool AnyInline() const;
    // Any object is the text of a button.
    bool AnyButtonText() const;
    // Exactly one object, a part of a 3-D object.
    bool IsSingleThreeDPart() const;

    int IndexOf(const DrawObject* object) const;
    int IndexOfPair(const DrawObject* object, int subIndex) const;
    bool Contains(const DrawObject* object, int subIndex = -1) const { return IndexOfPair(object, subIndex) >= 0; }

    // The same objects in the same order (sub-indices aside), the same
    // grouped mode, and the same text selection and cell range when either
    // has one.
    bool operator==(const Selection& other) const;
    // Shares at least one pair with another selection of the same document.
    bool IsSameAs(const Selection* other) const;

    // --- Origin and bounds. With one object they are the object's own; with
    // none or several the selection keeps a transform origin and a cached
    // bounding rectangle, both dropped by every change of membership. ---
    // Handle codes of the selection frame.
    enum Handle : int {
        kTopCentre, kBottomCentre, kMiddleLeft, kMiddleRight, kTopLeft, kTopRight, kBottomLeft, kBottomRight,
        kCentre, kOrigin, kNoCustomOrigin
    };
    // The union of the boxes of the objects on the spread, each mapped through
    // its total transform and then `transform`; the zero rectangle when none.
    CRect GetBoundingRect(const Spread* spread, const O2DLtGeneral& transform = {}) const;
    CRect GetVisibleBoundingRect(const Spread* spread, const O2DLtGeneral& transform = {}) const;
    CRect GetPathBoundingRect(const Spread* spread, const O2DLtGeneral& transform = {}) const;
    // One object: its box on its spread. Else the cached union on the first
    // object's spread.
    CRect GetBounds();
    void ClearCachedBounds();
    CPoint GetOrigin();
    void SetOrigin(Spread* spread, CPoint point);
    // One object and not selectionOnly: clears the object's own centre.
    bool ResetOrigin(bool selectionOnly);
    bool HasCustomOrigin() const;
    Spread* GetOriginSpread() const;
    // One object: its spread; else the stored origin's spread, taken from
    // GetOriginSpread while no origin is set.
    Spread* GetOriginSpreadForDrag();
    // Several objects: whether the bounds are cached; a drag puts a saved
    // cache back.
    bool AreBoundsCached() const { return m_boundsValid && !GetSingleObject(); }
    void RestoreCachedBounds(Spread* spread, const CRect& bounds);
    // The size rectangle, at 0,0, of the object or of the selection.
    CRect GetBoundsForSnapping(DrawObject* object = nullptr);
    // The frame point of a handle code; the origin for kOrigin; (-1, -1) else.
    CPoint GetHandlePoint(int code);
    // kNoCustomOrigin, the handle the origin sits on, or kOrigin.
    int GetOriginHandle();
    bool IsOriginOnHandle() { return GetOriginHandle() != kOrigin; }
    void SetOriginToHandle(int code);

    // Several objects with a set origin: the origin through the transform.
    void TransformOrigin(const O2DLtGeneral& transform);
    // One object: its total transform; else the first parent's (identity
    // when there is none).
    O2DLtGeneral GetTransform();
    // The object's local transform, then its parents' up to, not including,
    // the ancestor.
    static O2DLtGeneral GetTransformUpTo(const DrawObject* object, const DrawObject* ancestor);
    // One object: its scale; else the identity.
    O2DLtScale GetScale() const;
    // As GetBoundingRect, text objects by their box with their effects and
    // the others by their visible box.
    CRect GetTextBounds(const Spread* spread, const O2DLtGeneral& transform = {}) const;
    // One object: its natural size; several or none: false.
    bool GetNaturalSize(CSize& size) const;

    // Where the selection frame sits: from the frame's own corner through
    // the object's total transform (the given object, else the single one)
    // to its spread, then to the view when a spread-to-view mapping is
    // given. Without an object, the corner of the bounds on the first
    // parent. The relative form leaves the first parent's view placement
    // out, so the frame is in that spread's coordinates.
    using SpreadToView = std::function<O2DLtGeneral(const Spread*)>;
    O2DLtGeneral GetFrameTransform(const SpreadToView& spreadToView, DrawObject* object = nullptr);
    O2DLtGeneral GetRelativeFrameTransform(const SpreadToView& spreadToView, DrawObject* object = nullptr);

    // --- Text inside the selected objects. ---
    // The text selection inside the selected text object; null when none.
    Story::CSelection* PeekTextSelection() const { return m_textSelection.get(); }
    // The cells selected inside the selected table; null when none.
    Table::CRange* GetTableRange() { return m_tableRange ? &*m_tableRange : nullptr; }
    const Table::CRange* GetTableRange() const { return m_tableRange ? &*m_tableRange : nullptr; }
    // The cell range, made empty when there is none yet.
    Table::CRange& EnsureTableRange();
    void ClearTableRange() { m_tableRange.reset(); }
    // Null clears it.
    void SetTextSelection(Story::CSelection* selection);
    // The text selection, made over the story (a caret at its start) when
    // there is none or it lies in another story.
    Story::CSelection* EnsureTextSelection(Story::CStory* story);
    // Every story of the text of the kinds asked (DrawObject::TextKind
    // bits) in the selected objects, each once, in selection order.
    void ApplyTextSelection(std::vector<Story::CStory*>& stories, int kinds) const;

    void SetMode(bool grouped) { m_groupedMode = grouped; }
    bool GetMode() const { return m_groupedMode; }
    bool IsGroupLike() const;

    // --- Questions asked of every object (an empty selection answers as
    // each says). ---
    bool AnyCanFill() const;
    bool AnyCanTakeLine() const;
    bool AllCanTakeLine() const;
    bool AnyCanTakeTransparency() const;
    bool AnyCanTakeBorder() const;
    // Empty: false. HTML text frames and groups of them.
    bool AllHtmlCompatible() const;
    // ... or any group holds such a member.
    bool AnyHtmlCompatible() const;
    // The first merge area a selected object lies in; null when none.
    DrawObject* GetFirstMergeArea() const;
    bool AnyObjectLocked() const;
    bool AllOnOneParent() const;
    // ... and every object lies on one spread.
    bool AllOnOneParentWithKind() const;
    bool AllObjectsCanMove() const;
    // Several objects: true; one: its own answer.
    bool CanResizeWidth() const;
    bool CanResizeHeight() const;
    // One object: its own answer; else false.
    bool MustKeepAspect(const CSize& size) const;
    // Walking in order: an object that cannot be skewed answers false; a
    // turned or skewed one answers whether it is the only object.
    bool AllUntransformed() const;
    bool CanBeGrouped() const;
    // Objects inside a form or panel mixed with objects outside, or objects
    // of two such containers (a merge area does not count).
    bool MixesInnerSpreads() const;
    bool CanGroup();
    // Merge areas, then web forms and panels, go last, so they are deleted
    // after what they hold.
    void NormaliseForDelete();
    void SetLabelOfAll(const std::wstring& label);
    // Every object's layer effects are brought up to date at once.
    void ResetEffects();
    // Every object's effect bitmap is made now, at the screen effect
    // resolution, rather than when the idle time comes.
    void UpdateEffectBitmaps();
    // Each spread of the selection re-wraps its text around the selected
    // objects (around everything on it with wholeSpread).
    void UpdateTextWrap(bool wholeSpread);
    // After the tree changed: the objects still in the document and on
    // visible layers come back, in document order, each whole; the rest
    // drop out.
    void Validate();
    // The same over the spread a view shows and the document's mode spread
    // only; false (nothing changed) without a spread.
    bool ValidateInView(Spread* viewSpread);
    // The document-wide numbers of the pages that the selected objects of
    // the page spreads touch, each once, in spread order; false when none.
    bool CollectTouchedPages(std::vector<int>& pages) const;

    // --- Through the web layer's visitors (none installed: nothing done) ---
    static void SetVisitors(ISelectionVisitors* visitors);
    // Fills the target with deep copies of the selected objects, not
    // inserted anywhere; false when no copier is installed.
    bool CloneInto(Selection& target) const;
    // A selected object names a resource whose file cannot be reached.
    bool HasBrokenResourceLink();

private:
    void EraseAt(int index);
    void Untrack(const DrawObject* object);
    void DropDerived()
    {
        m_originSet = false;
        m_boundsValid = false;
    }
    void ValidateOver(const std::vector<Tree*>& roots);
    bool SameTableRange(const Selection& other) const;
    template <class BoxOf>
    CRect UnionOn(const Spread* spread, const O2DLtGeneral& transform, BoxOf box) const;

    std::vector<Entry> m_entries;
    std::unordered_map<const DrawObject*, int> m_counts; // entries per object
    DrawObject* m_lastAdded = nullptr;
    KendrelDoc* m_document = nullptr; // not owned
    bool m_groupedMode = false;
    bool m_originSet = false;
    Spread* m_originSpread = nullptr;
    CPoint m_origin;
    bool m_boundsValid = false;
    Spread* m_boundsSpread = nullptr;
    CRect m_bounds;
    Kernel::CPtr<Story::CSelection> m_textSelection; // owned
    std::optional<Table::CRange> m_tableRange;
};
