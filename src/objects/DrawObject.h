#pragma once
// Base of every object of a document's object tree: page objects, and the
// spreads and layers above them. Adds to the tree node the geometry (four
// cached boxes in the object's own coordinates, a transform into the parent),
// the appearance (fills, line style, decoration) and the web-publishing state
// that all objects share, and the virtual interface through which tools,
// commands, visitors and renderers reach any object.
#include "objects/AnchorInfo.h"
#include "objects/Connectable.h"
#include "objects/DefaultedAttribute.h"
#include "objects/DrawEffect.h"
#include "objects/IDrawObject.h"
#include "objects/IObjectBrowserProperties.h"
#include "objects/ISubject.h"
#include "objects/Tree.h"
#include "objects/WebFormObjectInfo.h"
#include "objects/WrapOutline.h"
#include "platform/common/OCCriticalSection.h"
#include "platform/common/OCCryptoID.h"
#include "platform/common/page/CMargins.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolyCurve.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/EnumNames.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Border;
class Hyperlink;
class KendrelDoc;
class NavTreeOptions;
class ObjectPosition;
class O2DPolyDblCurve;
class OCAttributesMgr;
class O2DPolyPolygon;
class ObStyle;
class WebExportInfo;
class Symbiote;
class WebActionList;
class WebPopupMenuOptions;
namespace Story {
class CStory;
}
namespace OrvelGDI {
class DocResource;
class CFill;
class CLineStyle;
class CRenderContext;
class CAlphaBitmapRC;
} // namespace OrvelGDI

enum class ScaleOption : int { Proportional = 0, Grid = 1, No = 2, Pinned = 3 };
enum class AttachOption : int { Start = 0, Centre = 1, End = 2 };
template <> const wchar_t* const Kernel::EnumTraits<ScaleOption>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<AttachOption>::c_names[];

// Receives the outline of an object's basic shape.
class IShapeOutlineSink {
public:
    virtual ~IShapeOutlineSink() = default;
    virtual void AddPolyCurve(const O2DPolyCurve& curves) = 0;
    virtual void AddRect(const CRect& rect) = 0;
    virtual void AddPolyline(const std::vector<CPoint>& points) = 0;
    virtual void AddLine(CPoint from, CPoint to) = 0;
};

class IInlineHolder;
class IDecoration;

class DrawObject : public Tree,
                   public IDrawObject,
                   public ISubject,
                   public DrawEffect,
                   public HTMLAnnotationListOwner,
                   public Connectable,
                   public IObjectBrowserProperties {
    VT_DECLARE_DYNAMIC(DrawObject)

public:
    static constexpr int kSchema = 32;
    static constexpr uint32_t kInvalidateDelay = 250; // ms; gathers bursts of edits

    // Flags of IsSameAs.
    enum SameAsFlags : unsigned {
        SAME_IGNORE_POSITION = 4,
        SAME_NO_CHILDREN = 8,
        SAME_IGNORE_BOXES = 0x10,
        SAME_IGNORE_LINK_AND_ID = 0x20,
    };
    // Snap point kinds.
    enum SnapKind : int { SNAP_SIDE_MIDDLE = 3, SNAP_CORNER = 4, SNAP_CENTRE = 5 };
    // Relations of HitTestRect.
    enum RectRelation : int { REL_NONE = 0, REL_OVERLAP = 1, REL_OBJECT_INSIDE = 2, REL_RECT_INSIDE = 4 };

    ~DrawObject() override;
    DrawObject& operator=(const DrawObject&) = delete;

    // --- Tree and class ---
    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    virtual std::unique_ptr<DrawObject> Duplicate() const = 0;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
    bool GetProperties(IClassProperty* bag) const override { return GetProperties(bag, false); }
    bool SetProperties(IClassProperty* bag) override;
    bool GetProperties(IClassProperty* bag, bool skipChildren) const;
    bool SetProperties(IClassProperty* bag, bool skipChildren);

    // --- Places in the tree ---
    DrawObject* GetDrawParent() const;
    static DrawObject* AsDrawObject(Tree* node);
    virtual DrawObject* GetSpread();
    virtual DrawObject* GetLayer();
    virtual DrawObject* GetMergeArea();
    virtual DrawObject* GetWebForm();
    // The nearest inner spread above (an inner spread answers itself), and
    // the outermost layer holding the object (the one holding its inner
    // spread, if any); null when none.
    virtual DrawObject* GetParentInnerSpread();
    virtual DrawObject* GetOutermostLayer();
    // The object whose content this one shows: itself, unless it wraps another.
    virtual DrawObject* GetContentObject() { return this; }
    // The master page index of the object's layer; 0 without a layer.
    virtual int GetMasterPageIndex();
    virtual bool IsMasterSpread() const { return false; }
    virtual bool IsSpreadOrLayer() const { return false; }
    virtual bool IsGroup() const { return false; }
    // Whether setting a fill, line or border also sets it on the objects
    // inside (a group's members, a warp's source).
    virtual bool PassesAppearanceOn() const { return IsGroup(); }
    // The document of the object's spread; while the object lies in no
    // spread but inline in text, the document of that text.
    virtual KendrelDoc* GetDocument();
    DrawObject* GetDrawObject() override { return this; }
    const DrawObject* GetDrawObject() const override { return this; }
    // The glyph holding the object inline in text (not owned); null when none.
    IInlineHolder* GetInlineHolder() const { return m_inlineHolder; }
    void SetInlineHolder(IInlineHolder* holder) { m_inlineHolder = holder; }
    bool HasAncestorOfClass(const CRuntimeClass* cls) const { return FindAncestorOfClass(cls) != nullptr; }
    // The nearest group above the object; the outermost group strictly
    // between the object and an ancestor.
    DrawObject* GetParentGroup() const;
    DrawObject* GetOutermostGroupBelow(const DrawObject* ancestor) const;

    // --- Tree moves, names and ids ---
    void AppendChild(Tree* node) override;
    void PrependChild(Tree* node) override;
    void InsertAsFirstSibling(Tree* node) override;
    void InsertAsLastSibling(Tree* node) override;
    void InsertBefore(Tree* node) override;
    void InsertAfter(Tree* node) override;
    void Unlink() override;
    std::unique_ptr<TreeConnection> Disconnect() override;
    virtual void OnChildRemoving(DrawObject* object);
    virtual void OnChildRemoved(DrawObject* object);
    virtual void OnChildChanged(DrawObject* object);
    virtual void OnSelected(DrawObject* object);
    virtual void OnAttachedToDocument() {}
    void AttachToDocumentTree();
    // Notices over the object and every draw-object descendant, depth first,
    // run by commands that take objects out of the document or put them back.
    virtual void OnTreeInserting() {}
    virtual void OnReinserted() {}
    virtual void OnRemoved() {}
    virtual void OnSubtreeNotice() {}
    virtual void OnLeavingDocument() {}
    virtual void OnLoaded() {}
    void NotifyTreeInserting() { ForEachInSubtree(&DrawObject::OnTreeInserting); }
    // These three and NotifyLoaded also let the pop-up menu options join or
    // leave the document's shared designs.
    void NotifyReinserted() { ForEachInSubtree(&DrawObject::ReinsertedNotice); }
    void NotifyRemoved() { ForEachInSubtree(&DrawObject::RemovedNotice); }
    void NotifySubtree() { ForEachInSubtree(&DrawObject::OnSubtreeNotice); }
    void NotifyLeavingDocument() { ForEachInSubtree(&DrawObject::LeavingDocumentNotice); }
    void NotifyLoaded() { ForEachInSubtree(&DrawObject::LoadedNotice); }
    // Base name and the document's next number for it; with retry, numbers
    // already borne by objects of the document are skipped.
    std::wstring MakeUniqueName(const std::wstring& baseName, bool retry = false);
    // Whether an object of the document other than `except` bears the name.
    bool IsNameUsedInDocument(const std::wstring& name, const DrawObject* except);
    std::wstring GetHtmlId();
    using HTMLAnnotationListOwner::GetHtmlId;
    virtual unsigned GetHtmlIdPrefixId() const { return 3545; }
    std::wstring GetHtmlIdPrefix() const;
    virtual bool IsEmpty() const { return false; }
    void RemoveEmptyChildren();

    // --- Copy, clone, compare ---
    virtual void CopyFrom(const DrawObject& source);
    // A copy with the whole subtree. Links between objects of the subtree join
    // their copies; links leaving it are not copied. Placed in the spread, the
    // copy keeps the source's position on the spread.
    std::unique_ptr<DrawObject> Clone(bool placeInSpread) const;
    DrawObject* DuplicateInto(DrawObject* parent) const;
    // Objects of a copied subtree that hold links, each with its copy.
    using LinkedCopies = std::vector<std::pair<const DrawObject*, DrawObject*>>;
    virtual bool IsSameAs(const DrawObject& other, unsigned flags) const;
    // Gives an object of another class that replaces this one this object's
    // place, size, rotation, line, decoration, effects, wrap and ids; answers it.
    virtual DrawObject* TransferPlacementTo(DrawObject* target);
    // Whether a replacement takes the replaced object's clip area.
    virtual bool TakesClipArea() const { return false; }
    // Whether this object, as it is, can show the resource (see PictureKinds).
    virtual bool CanCombineWith(const OrvelGDI::DocResource* resource) const;
    // A new picture of the class that shows the resource (an empty picture
    // frame for none), with this object's draw-object state; null for a kind
    // of resource no picture class shows.
    std::unique_ptr<DrawObject> CreateReplacementForResource(OrvelGDI::DocResource* resource) const;
    // The replacement, also given this object's placement and appearance;
    // null when there is none or a frame would take an animated picture.
    // The caller swaps the two in the tree.
    virtual DrawObject* ReplaceWithResource(OrvelGDI::DocResource* resource);
    // A snapshot of the object's placement (and appearance when asked), and
    // of its children's, that puts it back for undo; owned by the caller.
    virtual std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance);

    // --- Ports ---
    // Rebuilds the fixed ports from ListFixedPorts, under the box lock.
    void UpdateFixedPorts() override;
    // Moves this object's links and those of every descendant.
    void TransformLinks(const O2DLtBase& transform) override;
    virtual void ListFixedPorts(std::vector<std::unique_ptr<Port>>& /*ports*/) {}
    // After the object moved: every link's far end follows it. A connector
    // attached here moves its end to the link's new point; a link that can no
    // longer hold (its far object is not a connector on the same spread) is
    // dropped. One pass updates each object once; reset starts a new pass.
    void UpdateLinks(bool reset);
    void UpdateChildLinks();
    // Whether the link still holds, moving the attached connector end.
    bool UpdateLink(Link& link);
    // A connector moves whichever of its ends lies at `from` (spread
    // coordinates) to `to`; false when none does. Nothing here.
    virtual bool MoveLinkedEnd(CPoint /*from*/, CPoint /*to*/) { return false; }
    // Ports at the middles of the path box's sides: top, bottom, left, right.
    void ListSideMiddlePorts(std::vector<std::unique_ptr<Port>>& ports);

    // --- Bounds and transforms ---
    CRect GetBBox(bool normalise = false);
    CRect GetPathBBox(bool normalise = false);
    CRect GetBaseBBox(bool normalise = false);
    CRect GetVisibleBBox(bool normalise = false);
    CRect GetSymmetricVisibleBBox();
    CRect GetSpreadBounds();
    // The box through the local transform, then through the caller's mapper.
    CRect GetViewBounds(const std::function<CRect(const CRect&)>& mapper);
    virtual void RecalcBounds();
    virtual void SetBoxes(const CRect& bbox, const CRect& baseBBox, const CRect& visibleBBox);
    void SetPathBBox(const CRect& r) { m_pathBBox = r; }
    bool AreBoxesValid() const { return m_boxesValid; }
    virtual void Invalidate(uint32_t delayMs = kInvalidateDelay);
    virtual void InvalidateBounds();
    virtual void OnChildBoundsChanged() {}
    O2DLtGeneral GetLocalTransform() const;
    O2DLtGeneral GetTotalTransform() const;
    // Applies t after the object's local transform: its scale part goes into
    // the geometry (ApplyScale), the rest becomes the transform.
    virtual void Transform(const O2DLtBase& t, bool flag = false);
    virtual void ApplyScale(const O2DLtScale& scale);
    virtual void TransformAttributes(const O2DLtBase& t);
    // False when the combined transform has no extent on an axis.
    bool SplitTransform(const O2DLtBase& t, O2DLtScale& scale, O2DLtGeneral& remainder) const;
    virtual bool CanFlip() const;
    virtual bool ScalesChildren() const { return true; }
    bool IsUnrotated() const;
    const O2DLtGeneral& GetTransform() const { return m_transform; }
    void SetTransform(const O2DLtGeneral& t) { m_transform = t; }
    const O2DLtScale& GetScale() const { return m_scale; }
    void SetScale(const O2DLtScale& s) { m_scale = s; }
    void AddScale(const O2DLtScale& s);
    CSize GetObjectSize() const { return m_size; }
    void SetSize(CSize s) { m_size = s; }
    virtual CSize GetNaturalSize() const { return {144000, 144000}; }
    // The box's size over the natural size, per axis.
    O2DLtScale GetSizeScale();
    bool HasWidth() { return GetPathBBox(true).Width() > 1; }
    bool HasHeight() { return GetPathBBox(true).Height() > 1; }
    // One curve: the base box.
    void GetBaseOutline(O2DPolyCurve& outline);
    // The outlines of the children, each through its local transform.
    virtual void GetOutlines(O2DPolyPolyCurve& outlines);
    // Gives every draw-object child the document's current resources; picture
    // classes answer a replacement.
    virtual DrawObject* RefreshResources(bool scheduleEffects);
    void SetAttachOffsets(int32_t x, int32_t y);
    void SetAttachedToRight(bool on) { m_attachedToRight = on; }
    void SetAttachedToBottom(bool on) { m_attachedToBottom = on; }
    virtual bool IsAttachContainer() const { return false; }
    virtual bool IsInnerSpread() const { return false; }

    virtual void SetRotationCentre(CPoint p);
    virtual void ClearRotationCentre() { m_rotationCentreSet = false; }
    CPoint GetRotationCentre();
    bool IsRotationCentreSet() const { return m_rotationCentreSet; }
    void TransformRotationCentre(const O2DLtScale& s);

    virtual void SetClipArea(const O2DPolyCurve& curve, bool marked);
    virtual void SetClipFeather(int32_t width) { m_clipFeather = width; }
    // A curve in unscaled coordinates, carried through the object's scale.
    virtual void SetClipAreaFromDouble(const O2DPolyDblCurve& curve, bool marked);
    const O2DPolyCurve& GetClipArea() const { return m_clipArea; }
    int32_t GetClipFeather() const { return m_clipFeather; }
    bool IsClipAreaMarked() const { return m_clipAreaMarked; }

    void UpdateWrapOutline();
    virtual void SetWrapSettings(const CRect& distances, int32_t style, int32_t side);
    void SetWrapOutline(const WrapOutline& outline);
    void SetCropToWrap(bool on);
    bool IsCropToWrap() const { return m_cropToWrap; }
    const WrapOutline& GetWrapOutline() const { return m_wrapOutline; }
    virtual void GetWrapShape(O2DPolyCurve& shape);

    static uint8_t RotateSideFlags(double angleRadians, uint8_t flags);
    uint8_t GetRotatedStickiness() const { return RotateSideFlags(GetTotalTransform().GetRotation().GetAngle(), m_stickiness); }
    uint8_t GetRotatedPossStickiness() const
    {
        return RotateSideFlags(GetTotalTransform().GetRotation().GetAngle(), m_possStickiness);
    }

    // --- Hit testing ---
    virtual bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool useAlpha);
    // Strict: the pixel alone. Otherwise also inside the traced outline, and
    // between the pieces of a many-piece outline within the tolerance of a
    // child's box.
    virtual bool HitTestAlpha(int32_t x, int32_t y, int32_t tolerance, bool strict);
    virtual bool HitTestRect(const CRect& rect, int* relation);
    virtual bool FindSnapPoint(CPoint p, double maxDistance, int& kind, CPoint& found);
    // The object's shape as drawn, one pixel per 1000 units (at most 10000 a
    // side), cached for the last object asked; null when it cannot be made.
    virtual OrvelGDI::CAlphaBitmapRC* GetHitBitmap();
    // The hit bitmap's opaque area traced into polygons (in the bitmap's
    // pixels); the box when there is no bitmap.
    virtual void GetAlphaOutline(O2DPolyPolygon& outline);
    // Whether the object's outline, on the spread, lies inside the region.
    virtual bool IsEnclosedBy(const O2DPolyPolygon& region);
    static void ReleaseHitCache();
    static const DrawObject* GetHitCacheOwner();

    // --- Drawing ---
    virtual int Render(OrvelGDI::CRenderContext& rc);
    virtual int RenderForOutput(OrvelGDI::CRenderContext& rc) { return Render(rc); }
    virtual bool IsVisibleIn(OrvelGDI::CRenderContext& rc);
    // On a master spread drawn under a page: the object's promoted copy on
    // that page stands in for it.
    virtual bool IsHiddenByMaster();
    virtual void DrawShape(OrvelGDI::CRenderContext& rc);
    // Draws the object's path into the context's current path: the children's
    // here, answering false; classes with a path answer true.
    virtual bool RenderPath(OrvelGDI::CRenderContext& rc);
    virtual void DrawBackground(OrvelGDI::CRenderContext&) {}
    virtual void DrawForeground(OrvelGDI::CRenderContext&) {}
    // What a tool shows of the object while it is selected or dragged, in
    // the object's own units; most objects show nothing of their own.
    virtual void DrawDragFeedback(OrvelGDI::CRenderContext&, bool /*erase*/) {}
    virtual int DrawPlaceholderOutline(OrvelGDI::CRenderContext& rc);
    // Screen-only hints show on screen while the user's "Frames Visible" is on
    // and "Clean Design" off (application settings; both on by default).
    static bool HintsShow(const OrvelGDI::CRenderContext& rc);
    // The grey outline of the box; 1 on screen, else 0.
    int DrawBoundsFrameHint(OrvelGDI::CRenderContext& rc);
    // Frames show their clip curve or their box, unless their own line shows.
    virtual int DrawFrameHints(OrvelGDI::CRenderContext& rc);
    // The photo-edit mark on screen: the placeholder outline. No photo editor
    // serves an icon here, so no icon is drawn over it.
    virtual void DrawEditBadge(OrvelGDI::CRenderContext& rc);
    void DrawBoundsOutline(OrvelGDI::CRenderContext& rc);
    // The numbered tab-order badge at the visible box's top-left corner, on
    // screen while hints show; none for number 0. Off screen it answers the
    // draw mode.
    int DrawTabOrderBadge(OrvelGDI::CRenderContext& rc);
    // Whether the object takes part in a web form's tab order: a control kind
    // (or a group published as one picture) inside a web form or an
    // e-commerce form.
    virtual bool IsTabbable();
    // Shapes (but for their hot-spot kind), pictures, text frames and
    // artistic text answer true.
    virtual bool TakesTabOrder() const { return false; }
    virtual bool IsECommerceMergeForm() const { return false; }
    virtual void GetShapeOutline(IShapeOutlineSink& sink) const;
    // The object drawn centred into a transparent w x h picture, at most one
    // pixel per 750 units; null for an object without extent.
    std::unique_ptr<OrvelGDI::CAlphaBitmapRC> RenderThumbnail(int width, int height);

    // --- Appearance ---
    virtual void SetPenFill(const OrvelGDI::CFill& fill);
    virtual void SetLineStyle(const OrvelGDI::CLineStyle& style);
    // Both at once, as one earlier state had them: the single setters keep
    // pen and line in step and would change the other.
    void RestorePenAndLine(const OrvelGDI::CFill& pen, const OrvelGDI::CLineStyle& line);
    virtual void SetPenTransparency(const OrvelGDI::CFill& fill);
    virtual void SetBrushFill(const OrvelGDI::CFill& fill);
    virtual void SetBrushTransparency(const OrvelGDI::CFill& fill);
    virtual void SetSecondFill(const OrvelGDI::CFill& fill);
    virtual void SetSecondTransparency(const OrvelGDI::CFill& fill);
    const OrvelGDI::CFill* GetPenFill() const { return m_penFill.get(); }
    const OrvelGDI::CFill* GetPenTransparency() const { return m_penTransparency.get(); }
    const OrvelGDI::CFill* GetBrushFill() const { return m_brushFill.get(); }
    // Null while the transparency is none.
    const OrvelGDI::CFill* GetBrushTransparency() const;
    const OrvelGDI::CLineStyle* GetLineStyle() const { return m_lineStyle.get(); }
    const OrvelGDI::CFill* GetRememberedPenFill() const { return m_rememberedPenFill.get(); }
    const OrvelGDI::CLineStyle* GetRememberedLineStyle() const { return m_rememberedLineStyle.get(); }
    const OrvelGDI::CFill& GetEffectivePenFill() const;
    const OrvelGDI::CLineStyle& GetEffectiveLineStyle() const;
    void InflateByLine(CRect& r, bool outward) const;
    bool GetLineMargin(CSize& margin) const;
    virtual bool HasVisibleAppearance() const;
    // Stores a copy of the border (null removes it) and invalidates; nothing
    // when it equals the current one. True when the border changed.
    virtual bool SetBorder(const Border* border);
    const Border* GetBorder() const { return m_border.get(); }
    // Stores a clone of the decoration (null removes it).
    virtual void SetDecoration(const DrawObject* decoration);
    // The decoration moved out, in spread coordinates; null when there is none.
    std::unique_ptr<DrawObject> TakeDecoration();
    // Takes a decoration given in spread coordinates.
    void PutDecoration(std::unique_ptr<DrawObject> decoration);
    // A copy in spread coordinates; the object's own is removed.
    std::unique_ptr<DrawObject> DetachDecoration();
    // Sets a copy of a decoration given in spread coordinates.
    void ReattachDecoration(std::unique_ptr<DrawObject> decoration);
    DrawObject* GetDecoration() const { return m_decoration.get(); }
    virtual bool IsMaskDecoration() const { return false; }
    virtual bool IsFrontDecoration() const { return false; }
    virtual bool IsBackDecoration() const { return false; }
    // The decoration as its owner uses it; null without one.
    IDecoration* GetDecorationInterface() const;
    // Whether the decoration masks the object's content instead of being drawn.
    bool HasMaskDecoration() const { return m_decoration && m_decoration->IsMaskDecoration(); }
    // Widens the object's outer box (object coordinates) by the decoration's
    // box under the decoration's transform.
    void UniteDecorationBox(CRect& outerBox);
    // Places the decoration on the outer box first, then widens the box by it.
    void FitDecorationTo(CRect& outerBox);
    // Classes that draw content call these before their content (behind) and
    // after it: the border that draws there round the box, and the decoration
    // that goes there, under its own transform.
    void DrawBorder(OrvelGDI::CRenderContext& rc, bool behind, const CRect& box);
    void RenderDecoration(OrvelGDI::CRenderContext& rc, bool behind);
    // A legacy border becomes border art: it is drawn into a picture cut into
    // nine tiles, which a new decoration shows in its place. False, and the
    // border kept, when there is none or it cannot be drawn, or decorations
    // are not registered.
    bool ConvertBorderToDecoration();
    // Kinds with default attributes take them from the settings (fitted to
    // the rectangle in the second form); nothing here.
    virtual void ApplyDefaultAttributes(const OCAttributesMgr& /*settings*/) {}
    virtual void ApplyDefaultAttributes(const OCAttributesMgr& /*settings*/, const CRect& /*rect*/) {}
    // Takes a resource dropped on the object; false for a kind it does not show.
    virtual bool AcceptResource(OrvelGDI::DocResource* /*resource*/) { return false; }
    // The resource holding the object's tiles (border art); null here.
    virtual OrvelGDI::DocResource* GetTileResource() const { return nullptr; }

    AnchorInfo* GetAnchorInfo(bool create);
    // Answers the old record unless it was deleted or is the new one.
    std::unique_ptr<AnchorInfo> SetAnchorInfo(std::unique_ptr<AnchorInfo> info);
    WebFormObjectInfo* GetWebFormObjectInfo(bool create);
    WebExportInfo* GetWebExportInfo(bool create);
    const WebExportInfo* GetWebExportInfo() const { return m_webExportInfo.get(); }
    std::unique_ptr<WebExportInfo> SetWebExportInfo(std::unique_ptr<WebExportInfo> info, bool deleteOld = true);
    NavTreeOptions* GetNavTreeOptions(bool create);
    std::unique_ptr<NavTreeOptions> SetNavTreeOptions(std::unique_ptr<NavTreeOptions> options, bool deleteOld = true);
    bool IsOverlayEnabled() const { return SupportsNavOverlay() && m_navOptions; }
    // The object's link (owned).
    virtual Hyperlink* GetHyperlink() const { return m_hyperlink.get(); }
    // Stores a copy of the link (null removes it).
    void SetHyperlink(const Hyperlink* link);
    // Takes the pointer as it is; the previous link goes back to the caller.
    Hyperlink* SetHyperlinkPointer(Hyperlink* link);
    // A web-form control that submits through an e-commerce link.
    bool IsECommerceFormLink() const;
    // Each set answers the old record unless deleteOld or it is the new one.
    WebActionList* GetWebActionList(bool create);
    std::unique_ptr<WebActionList> SetWebActionList(std::unique_ptr<WebActionList> list, bool deleteOld = true);
    // The options leave the document's shared designs and the new ones join
    // them (when the object has a document) before the old are handed back.
    WebPopupMenuOptions* GetPopupMenuOptions(bool create);
    std::unique_ptr<WebPopupMenuOptions> SetPopupMenuOptions(std::unique_ptr<WebPopupMenuOptions> options,
                                                             bool deleteOld = true);
    // Makes sure of a web-form record; copies the source's pending click
    // script conversion (with its fragment) and its active flag as asked.
    void CopyWebFormState(const DrawObject& source, bool copyPending, bool copyActive);
    // The old click script: the fragment of its slot.
    const std::wstring& GetClickScript() const;
    void SetClickScript(const std::wstring& text);
    // A pending old click script becomes a "click" web action.
    void ConvertClickAnnotation();
    virtual bool SupportsNavOverlay() const { return false; }
    virtual bool SupportsWebActions() const { return false; }
    bool HasWebActions() const { return SupportsWebActions() && m_webActions; }

    // --- What the code fragments ask of their owner ---
    // The kind's name, then the ObjectID when there is one.
    void GetDescription(std::wstring& text) override;
    bool GetHtmlId(std::wstring& id) override;
    // The enclosing web form's id; empty (and true) outside a form.
    bool GetFormHtmlId(std::wstring& id) override;
    virtual std::wstring GetKindDisplayName() const { return {}; }
    // The kind's name for the user ("Object" here).
    virtual std::wstring GetTypeName() const;
    // Text-bearing objects answer and take their text; nothing here.
    virtual std::wstring GetText() const { return {}; }
    virtual void SetText(const std::wstring& /*text*/) {}
    virtual std::wstring GetDescription() const { return L"Unknown Object"; }
    // Objects with inner margins (text frames, tables) answer them; none here.
    virtual OrvelGDI::CMargins GetMargins() const { return OrvelGDI::CMargins::GetNull(); }
    bool HasObjectBrowserProperties() const override { return true; }
    // The class name of the tool that edits the object; the selection tool here.
    virtual const char* GetEditToolName() const { return "SelectTool"; }
    // That tool's class; null while no tool class is registered (a process
    // without the tools).
    const CRuntimeClass* GetEditToolClass() const { return CRuntimeClass::FromName(GetEditToolName()); }
    // The name of the context menu the menu manager gives for the object.
    virtual const wchar_t* GetPopupMenuName() const { return L"ShapeObjectPopupMenu"; }
    // The base word of generated object names; empty here.
    virtual std::wstring GetNameBase() const { return {}; }
    // The object name from the base word and the document's counter; empty
    // when the kind has no base word.
    std::wstring MakeObjectName(bool unique);

    // --- What the editing commands may do with the object ---
    // Groups answer for their members (see GroupObject).
    virtual bool SupportsIrregularCrop() const { return false; }
    virtual bool CanMakeThreeD() const { return false; }
    // Whether a mesh warp may wrap the object; kinds that cannot be drawn
    // through a mesh answer false.
    virtual bool CanWarp() const { return !IsSpreadOrLayer(); }
    virtual bool CanMeshWarp() const { return true; }
    virtual bool CanRotate() const { return true; }
    // Every member can, and none of them is turned or skewed.
    virtual bool CanSkew() const;
    // Whether the selection tool may drag, delete or resize the object; a box
    // of one unit or less on an axis cannot be resized along it.
    virtual bool CanMove() const { return true; }
    virtual bool CanDelete() const { return true; }
    virtual bool CanResizeWidth();
    virtual bool CanResizeHeight();
    // Whether a resize to `size` must keep the object's width to height.
    virtual bool MustKeepAspect(const CSize& /*size*/) const { return false; }
    // Whether the view may draw the hyperlink badge over the object.
    virtual bool ShowsHyperlinkBadge() const { return false; }
    // The local transform turns or skews the object (a mirror does neither).
    bool IsTurnedOrSkewed() const;
    virtual bool CanHaveEffects() const { return true; }
    virtual bool IsGraphicExportSafe() const { return true; }
    virtual bool PassesGroupCheck() const { return true; }
    virtual bool HasText() const { return false; }
    virtual bool CanHaveFill() const { return true; }
    virtual bool CanAnchorToText(int /*anchorKind*/) const { return false; }
    virtual bool CanHaveHyperlink() const { return false; }
    virtual bool CanHavePopupMenu() const { return false; }
    virtual bool CanHaveActions() const { return false; }
    virtual bool HasObjectDefaults() const { return false; }
    virtual bool HasNoColourAttributes() const { return false; }
    virtual bool CanHaveLine() const { return true; }
    virtual bool CanTakeTransparency() const { return true; }
    // Text kinds of AddTextToSelection.
    enum TextKind : int { kArtText = 1, kFrameText = 2, kAllText = 255 };
    // Adds the stories of the object's text of the kinds asked (a bit set
    // of TextKind), each once; a group asks its members.
    virtual void AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds);
    virtual bool CanSelectLineEdges() const { return true; }
    virtual bool SupportsLineAlignment() const { return true; }
    virtual bool CanHaveDecoration() const { return true; }
    virtual bool AllowsBorderPage() const { return true; }
    virtual bool HasPolyFillMode() const { return false; }
    virtual bool CanSubmitForm() const { return false; }
    virtual bool IsHtmlText() const { return false; }
    // Kinds with default attributes write them under their default keys.
    virtual void StoreDefaultAttributes(OCAttributesMgr& /*settings*/) const {}

    // --- Symbiotes: links to other objects of the layer, one reference each ---
    using SymbioteList = std::vector<Kernel::CPtr<Symbiote>>;
    // Appends unless already listed.
    void AddSymbiote(Symbiote* symbiote);
    void RemoveSymbiote(Symbiote* symbiote);
    bool HasSymbiote(const Symbiote* symbiote) const;
    const SymbioteList& GetSymbiotes() const { return m_symbiotes; }
    // The first listed of the kind (any kind: -1) and class (any: null).
    Kernel::CPtr<Symbiote> FindSymbiote(int kind, const CRuntimeClass* cls = nullptr) const;
    void CollectSymbiotes(SymbioteList& out, int kind, const CRuntimeClass* cls, bool activeOnly) const;
    // Whether a symbiote is enabled and active; unless anySpread, never on a
    // master spread or outside any spread.
    bool HasActiveSymbiote(bool anySpread);
    void CollectPersistentSymbiotes(SymbioteList& out) const;
    // Moves the symbiotes the filter accepts (all without one) to `out`; each
    // leaves the lists of the other objects it ties.
    void RemoveSymbiotes(SymbioteList& out, const std::function<bool(const Symbiote&)>& filter = {});
    // Puts symbiotes back: each joins the lists of the other objects it ties
    // and is appended to this object's list.
    void AttachSymbiotes(const SymbioteList& list);
    // Whether an active kind-1 symbiote ties the object to that page of
    // that spread.
    bool IsLinkedToPage(int spreadValue, int pageValue) const;

    // --- Layer effects ---
    // The memory manager wants the effect picture back: it is dropped and
    // rebuilt at the next idle pass.
    void Dispose() override { ScheduleEffectUpdate(0, false); }
    bool HoldsMemory() const override { return GetEffectBitmap() != nullptr; }
    DrawObject* GetEffectObject() override { return this; }
    // Serves the effects and the code fragments alike.
    DrawObject* GetOwnerObject() override { return this; }
    CRect GetEffectDrawRect() override { return GetEffectBounds(GetBaseBBox(true)); }
    CRect GetEffectBaseBounds() override { return GetBaseBBox(true); }
    void DrawEffectShape(OrvelGDI::CRenderContext& rc) override { DrawShape(rc); }
    O2DLtGeneral GetEffectTransform() override { return GetTotalTransform(); }
    virtual bool HasLayerEffects() { return GetLayerEffects(false) != nullptr; }
    virtual void UpdateEffects() { RunDueEffectUpdate(GetDpi(), false); }

    // --- Effect update scheduling ---
    virtual void ScheduleEffectUpdate(uint32_t delayMs, bool localOnly);
    virtual DrawObject* RunDueEffectUpdate(int resolution, bool force);
    virtual bool RunDecorationEffectUpdate(int resolution, bool force);
    bool IsEffectDone() const { return m_effectDone; }
    uint64_t GetEffectDueTime() const { return m_effectDue; }
    // Milliseconds of a monotonic clock; 64 bits, so due times never wrap.
    static uint64_t TickCount();

    // --- Plain fields ---
    bool IsLocked() const { return m_locked; }
    bool SetLocked(bool on) { return std::exchange(m_locked, on); }
    static const std::wstring& DefaultLabel(); // "Unnamed"
    const std::wstring& GetLabel() const { return m_label; }
    void SetLabel(std::wstring s) { m_label = std::move(s); }
    const std::wstring& GetObjectName() const { return m_objectName; }
    void SetObjectName(std::wstring s) { m_objectName = std::move(s); }
    virtual std::wstring GetDefaultName(bool /*generate*/) { return {}; }
    const std::wstring& GetObjectID() const { return m_objectID; }
    void SetObjectID(std::wstring s) { m_objectID = std::move(s); }
    const std::wstring& GetAnchorName() const { return m_anchorName; }
    void SetAnchorName(std::wstring s) { m_anchorName = std::move(s); }
    void ClearAnchorNames();
    // The object style (shared). A style read from a file is a placeholder
    // holding the stored key until the document puts the real one in.
    ObStyle* GetObjectStyle() const { return m_objectStyle.get(); }
    // Holds a new reference; null releases the current one.
    void SetObjectStyle(ObStyle* style);
    // The key of the object's style; null without a style.
    OCCryptoID GetStyleKey() const;
    const std::wstring& GetMergeField() const { return m_mergeField; }
    void SetMergeField(std::wstring s) { m_mergeField = std::move(s); }
    bool IsMergeField() const { return m_isMergeField; }
    void SetIsMergeField(bool on) { m_isMergeField = on; }
    // Whether the object is a frame whose content is fitted into it; pictures
    // also count as frames when their content is cropped.
    virtual bool IsFrameObject() const { return m_isFrameObject; }
    void SetIsFrameObject(bool on) { m_isFrameObject = on; }
    bool GetNoScale() const { return m_noScale; }
    bool GetStretchToFit() const { return m_stretchToFit; }
    bool GetScaleToFitMin() const { return m_scaleToFitMin; }
    bool GetScaleToFitMax() const { return m_scaleToFitMax; }
    void SetNoScale(bool on);
    void SetStretchToFit(bool on);
    void SetScaleToFitMin(bool on);
    void SetScaleToFitMax(bool on);
    int32_t GetFrameAlignment() const { return m_frameAlignment; }
    void SetFrameAlignment(int32_t v) { m_frameAlignment = v; }
    uint32_t GetOutlineApply() const { return m_outlineApply; }
    void SetOutlineApply(uint32_t v) { m_outlineApply = v; }
    int32_t GetPolyFillMode() const { return m_polyFillMode; }
    void SetPolyFillMode(int32_t v) { m_polyFillMode = v; }
    uint8_t GetPossStickiness() const { return m_possStickiness; }
    void SetPossStickiness(uint8_t v) { m_possStickiness = v; }
    uint8_t GetStickiness() const { return m_stickiness; }
    void SetStickiness(uint8_t v) { m_stickiness = v; }
    ScaleOption GetScaleOptionX() const { return m_scaleOptionX; }
    ScaleOption GetScaleOptionY() const { return m_scaleOptionY; }
    void SetScaleOptions(ScaleOption x, ScaleOption y) { m_scaleOptionX = x; m_scaleOptionY = y; }
    AttachOption GetAttachOptionX() const { return m_attachOptionX; }
    AttachOption GetAttachOptionY() const { return m_attachOptionY; }
    void SetAttachOptions(AttachOption x, AttachOption y) { m_attachOptionX = x; m_attachOptionY = y; }
    bool IsAttachedToRight() const { return m_attachedToRight; }
    bool IsAttachedToBottom() const { return m_attachedToBottom; }
    CPoint GetAttachOffsets() const { return {m_attachOffsetX, m_attachOffsetY}; }
    int32_t GetWriteIdObject() const { return m_writeIdObject; }
    int32_t GetWriteIdRow() const { return m_writeIdRow; }
    int32_t GetWriteIdCell() const { return m_writeIdCell; }
    void SetWriteIds(int32_t object, int32_t row, int32_t cell)
    {
        m_writeIdObject = object;
        m_writeIdRow = row;
        m_writeIdCell = cell;
    }
    bool IsPhotoEditMarked() const { return m_photoEditMark; }
    void SetPhotoEditMark(bool on) { m_photoEditMark = on; }
    bool GetDropHighlight() const { return m_dropHighlight; }
    void SetDropHighlight(bool on) { m_dropHighlight = on; }
    int32_t GetTabOrderNumber() const { return m_tabOrder; }
    void SetTabOrderNumber(int32_t n) { m_tabOrder = n; }
    const CRect& GetTabBadgeRect() const { return m_tabBadge; }
    void SetTabBadgeRect(const CRect& r) { m_tabBadge = r; }
    bool IsCustomWrapOutline() const { return m_customWrapOutline; }
    // Off: the wrap outline follows the shape again and is rebuilt.
    void SetCustomWrapOutline(bool custom);

    // The chain of objects kept hidden with this one (owned; linked through
    // their sibling links).
    DrawObject* GetHiddenObjects() const { return m_hiddenObject; }
    void SetHiddenObjects(DrawObject* first);
    // Takes the object and links it after the last of the chain.
    void AppendHiddenObject(DrawObject* object);
    // Unlinks the object from the chain and hands it to the caller; null when
    // it is not in the chain.
    DrawObject* TakeHiddenObject(DrawObject* object);

protected:
    DrawObject();
    // Builds an empty object, then copies the source's state (not its children).
    DrawObject(const DrawObject& source);

    // Computes this object's own effect picture at a resolution; true when
    // it did work.
    virtual bool ComputeEffects(int resolution) { return ComputeEffectBitmap(resolution); }
    void SendDocumentHint(int hint, CObject* object);

private:
    void ForEachInSubtree(void (DrawObject::*notice)());
    // DuplicateInto, noting the linked objects and their copies when asked.
    DrawObject* DuplicateSubtree(DrawObject* parent, LinkedCopies* linked) const;
    void ShareMenuDesigns();
    void DetachSymbiotes();
    void TakeStoredStyleKey(const OCCryptoID& key);
    void WriteSymbiotes(IClassProperty* bag) const;
    bool ReadSymbiotes(IClassProperty* bag);
    void ReinsertedNotice();
    void RemovedNotice();
    void LeavingDocumentNotice();
    void LoadedNotice();
    void MakeBoxesValid();
    // The tab-order badge's place at the visible box's top-left corner, sized
    // by its font as the context measures it (a scratch context when null).
    static CRect TabBadgeRect(OrvelGDI::CRenderContext* rc, const CRect& visible);
    void DeleteHiddenChain();
    void LeaveInlineHolder();
    void SerializeClipArea(CArchive& ar, int schema);
    template <class Insert>
    void InsertWithHint(Tree* node, bool alreadyInPlace, Insert insert);
    void ApplyFitFlags(bool max, bool min, bool stretch, bool noScale);
    void ReadFillProperty(IClassProperty* bag, const wchar_t* key, DefaultedAttribute<OrvelGDI::CFill>& fill,
                          bool transparency);
    // An old shaded brush becomes the plain fill it showed.
    void LoseBrushShade();

    CRect m_bbox;
    CRect m_pathBBox;
    CRect m_baseBBox;
    CRect m_visibleBBox;
    bool m_boxesValid = false;
    bool m_effectDone = false;
    uint64_t m_effectDue = 0;
    O2DPolyCurve m_clipArea;
    int32_t m_clipFeather = 0;
    std::unique_ptr<WebExportInfo> m_webExportInfo;
    bool m_locked = false;
    std::wstring m_objectName;
    int32_t m_polyFillMode = 1;
    O2DLtGeneral m_transform;
    CSize m_size{0, 0};
    O2DLtScale m_scale;
    WrapOutline m_wrapOutline;
    bool m_customWrapOutline = false;
    bool m_cropToWrap = false;
    DefaultedAttribute<OrvelGDI::CFill> m_brushFill;
    DefaultedAttribute<OrvelGDI::CFill> m_brushTransparency;
    DefaultedAttribute<OrvelGDI::CFill> m_penFill;
    DefaultedAttribute<OrvelGDI::CFill> m_rememberedPenFill;
    DefaultedAttribute<OrvelGDI::CFill> m_penTransparency;
    DefaultedAttribute<OrvelGDI::CFill> m_secondFill;
    DefaultedAttribute<OrvelGDI::CFill> m_secondTransparency;
    DefaultedAttribute<OrvelGDI::CLineStyle> m_lineStyle;
    DefaultedAttribute<OrvelGDI::CLineStyle> m_rememberedLineStyle;
    std::unique_ptr<Border> m_border;
    std::unique_ptr<DrawObject> m_decoration;
    std::wstring m_label;
    std::unique_ptr<Hyperlink> m_hyperlink;
    std::wstring m_anchorName;
    Kernel::CPtr<ObStyle> m_objectStyle;
    std::unique_ptr<AnchorInfo> m_anchorInfo;
    std::wstring m_mergeField;
    bool m_isMergeField = false;
    bool m_isFrameObject = false;
    bool m_noScale = false;
    bool m_stretchToFit = false;
    bool m_scaleToFitMin = false;
    bool m_scaleToFitMax = true;
    int32_t m_frameAlignment = 4;
    uint32_t m_outlineApply = 15;
    bool m_photoEditMark = false;
    bool m_clipAreaMarked = false;
    DrawObject* m_hiddenObject = nullptr;
    uint8_t m_possStickiness = 0;
    uint8_t m_stickiness = 0;
    CPoint m_rotationCentre;
    bool m_rotationCentreSet = false;
    CRect m_tabBadge;
    int32_t m_tabOrder = 0;
    SymbioteList m_symbiotes;
    std::unique_ptr<NavTreeOptions> m_navOptions;
    std::unique_ptr<WebPopupMenuOptions> m_menuOptions;
    std::unique_ptr<WebActionList> m_webActions;
    std::unique_ptr<WebFormObjectInfo> m_webFormInfo;
    bool m_attachedToRight = false;
    bool m_attachedToBottom = false;
    int32_t m_attachOffsetX = 0;
    int32_t m_attachOffsetY = 0;
    ScaleOption m_scaleOptionX = ScaleOption::Grid;
    ScaleOption m_scaleOptionY = ScaleOption::Grid;
    AttachOption m_attachOptionX = AttachOption::Start;
    AttachOption m_attachOptionY = AttachOption::Start;
    std::wstring m_objectID;
    int32_t m_writeIdObject = 0;
    int32_t m_writeIdRow = 0;
    int32_t m_writeIdCell = 0;
    bool m_dropHighlight = false;
    IInlineHolder* m_inlineHolder = nullptr;
    mutable OCCriticalSection m_lock; // the four boxes
};
