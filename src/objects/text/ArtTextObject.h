#pragma once
// Artistic text: one story laid out in one column of its own at a point, as
// wide as its longest line, drawn under the object's transform and scale.
// A uniform resize becomes new point sizes; only a stretch stays in the
// object's scale, so the glyphs are not distorted where that can be avoided.
// The base of the path text object.
#include "objects/text/ArtisticText.h"
#include "objects/text/TextObject.h"

#include "platform/kernel/CRefCount.h"

#include <functional>

class BaseLayout;
namespace Story {
class CGlyphAttsDelta;
}

class ArtTextObject : public TextObject {
    VT_DECLARE_SERIAL(ArtTextObject)

public:
    static constexpr int kSchema = 2;
    // A glyph that would become this small (hundredths of a point) or
    // smaller refuses the point-size scaling: the text is stretched instead.
    static constexpr int kMinimumScaledSize = 100;

    ArtTextObject();
    ArtTextObject(const ArtTextObject& other);
    ~ArtTextObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ArtTextObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    // Gives the object a story (in the root, when given), its layout and
    // column, and composes it.
    virtual void CreateStory(Story::CRoot* root);
    // Story, layout and column together: text can be shown.
    bool HasTextStructure() const { return m_text.IsWhole(); }

    // --- Text interface: one story, one column ---
    bool IsComposed() const override;
    Story::CStory* GetStory(int index) const override;
    int GetTextKind() const override { return kArtText; }
    Story::CLayout* GetTextLayout(int index) const override;
    int GetColumnCount() const override { return m_text.GetColumn() ? 1 : 0; }
    Story::CColumn* GetColumn(int index) const override;
    void ComposeText() override;
    bool HasText() const override;
    bool IsEmpty() const override { return !HasText(); }

    // The text must be drawn as outlines (stretched, outlined, or a fill a
    // device cannot paint into text); some of it is transparent. The export
    // and the site checker publish such text as a picture.
    bool NeedsOutlines();
    bool HasTransparentText();
    // Lets go of the story, layout and column (the story leaves its root);
    // takes them back. For undoable removal.
    void ReleaseText();
    void AdoptText(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
                   Kernel::CPtr<Story::CColumn> column);

    int GetVerticalAlign() const { return m_vAlign; }
    void SetVerticalAlign(int value) { m_vAlign = value; }
    CPoint GetOrigin() const { return m_origin; }
    // Applies the change to the whole story and lays the text out again.
    void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta);

    // --- Page object ---
    void InitialiseInRect(const CRect& rect);
    void ApplyScale(const O2DLtScale& scale) override;
    void RecalcBounds() override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    virtual void DrawText(OrvelGDI::CRenderContext& rc);
    CSize GetNaturalSize() const override;
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;

    unsigned GetHtmlIdPrefixId() const override { return 3538; }
    const char* GetEditToolName() const override { return "ArtTextEditTool"; }
    std::wstring GetKindDisplayName() const override;
    std::wstring GetNameBase() const override { return GetKindDisplayName(); }
    std::wstring GetTypeName() const override;
    bool HasObjectDefaults() const override { return true; }
    bool SupportsIrregularCrop() const override { return true; }
    bool CanMakeThreeD() const override { return true; }
    bool CanAnchorToText(int) const override { return true; }
    bool CanSubmitForm() const override { return true; }
    bool CanSelectLineEdges() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool AllowsBorderPage() const override { return false; }
    bool ScalesChildren() const override { return false; }
    // Only inside a warp or 3-D wrapper, which takes the link for the text.
    bool CanHaveHyperlink() const override;
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override { ListSideMiddlePorts(ports); }
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect&) override
    {
        ApplyDefaultAttributes(settings);
    }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

    // The state of the text an undo record keeps: the column's origin and
    // the attributes of the whole story.
    struct TextState;
    std::shared_ptr<TextState> CaptureTextState() const;
    void RestoreTextState(const TextState& state);

protected:
    std::unique_ptr<TextRenderer> CreateTextRenderer(OrvelGDI::CRenderContext* rc) override;

private:
    // The column is found again by StoryGetFrameAt while the object holds it.
    void TakeText(const std::function<void(ArtisticText&)>& change);

    // Every glyph's size times f (rounded); false, nothing changed, when a
    // glyph would be kMinimumScaledSize or smaller.
    bool ScalePointSizes(double f);

    int m_vAlign = 0;
    CPoint m_origin;
    // The column's area after the last composition; a change tells the layout.
    CRect m_composedArea;
    ArtisticText m_text;
};
