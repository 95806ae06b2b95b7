#pragma once
// A group made in the logo studio: its parts are its children, and it carries
// what the studio needs to edit it again (the canvas with its colour, the
// layout and ruler guides, an identifier). On a page it is one object, hit by
// its box; without parts it still has the canvas's size and draws a crossed box.
#include "document/GuidePositions.h"
#include "document/Layout.h"
#include "objects/shapes/GroupObject.h"

#include <memory>

namespace OrvelGDI {
class CColour;
}

class LogoObject : public GroupObject {
    VT_DECLARE_SERIAL(LogoObject)

public:
    LogoObject();
    LogoObject(const LogoObject& other);
    ~LogoObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<LogoObject>(*this); }
    // Also the guides, layout, canvas colour and canvas; the identifiers only
    // with flag 2 (a copy has none).
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    CSize GetNaturalSize() const override { return m_naturalSize; }
    void SetNaturalSize(int32_t width, int32_t height) { m_naturalSize = CSize(width, height); }
    const CRect& GetCanvasRect() const { return m_canvas; }
    void SetCanvasRect(const CRect& rect);
    const Layout& GetLayout() const { return m_layout; }
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const GuidePositions& GetGuides() const { return m_guides; }
    void SetGuides(const GuidePositions& guides) { m_guides = guides; }
    const OrvelGDI::CColour* GetCanvasColour() const { return m_canvasColour.get(); }
    void SetCanvasColour(const OrvelGDI::CColour* colour);
    const std::wstring& GetIdentifier() const { return m_identifier; }
    void SetIdentifier(std::wstring id) { m_identifier = std::move(id); }
    // The document's "DefaultLogoLayout" setting becomes the layout.
    void ApplyDefaultLayout(const OCAttributesMgr* settings);
    // Whether ungrouping would lose studio data: a layout other than the
    // default with centre guides, ruler guides or a canvas colour.
    bool HasGuideData() const;
    // Appends the object as the last part and invalidates it.
    void AddObjectToContainer(DrawObject* object);
    void InitialiseInRect(const CRect& rect, const OCAttributesMgr* defaults = nullptr);

    const wchar_t* GetPopupMenuName() const override { return L"LogoObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "LogoObjectTool"; }
    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;
    bool IsEmpty() const override { return false; }
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;

    void ApplyScale(const O2DLtScale& scale) override;
    void RecalcBounds() override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool useAlpha) override;
    bool HitTestRect(const CRect& rect, int* relation) override;

    // The group's record, then (own version 1) the natural size, canvas,
    // layout, identifier and canvas colour, so a copy through the archive
    // keeps them. The ruler guides travel in the named properties only.
    static constexpr int kStudioSchema = 1;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using GroupObject::GetProperties;
    using GroupObject::SetProperties;

    // What a position puts back.
    struct StudioState {
        CSize naturalSize;
        CRect canvas;
        Layout layout;
        GuidePositions guides;
        std::unique_ptr<OrvelGDI::CColour> canvasColour;
    };
    StudioState CaptureState() const;
    void RestoreState(const StudioState& state);

private:
    CSize m_naturalSize;
    CRect m_canvas;
    Layout m_layout;
    std::wstring m_identifier;
    GuidePositions m_guides;
    std::unique_ptr<OrvelGDI::CColour> m_canvasColour;
};
