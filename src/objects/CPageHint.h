#pragma once
// A page hint: a note a designer pins on a page, with a type (its icon), a
// title, a text and the time it was last changed. The spread that shows it
// owns it; positions are in that spread's coordinates.
#include "platform/classlib/CObject.h"
#include "platform/classlib/CTime.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>

namespace OrvelGDI {
class CRenderContext;
}
class DrawObject;

class CPageHint : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CPageHint)

public:
    static constexpr int kSchema = 0;
    static constexpr int kTypeCount = 9;
    // The note's size on screen, in device pixels.
    static constexpr int kIconPixels = 16;

    CPageHint() = default;
    CPageHint(const CPageHint& other);
    CPageHint& operator=(const CPageHint&) = delete;
    ~CPageHint() override = default;
    std::unique_ptr<CPageHint> Clone() const { return std::make_unique<CPageHint>(*this); }

    // The spread that owns the hint (not owned).
    DrawObject* GetOwner() const { return m_owner; }
    void SetOwner(DrawObject* spread) { m_owner = spread; }

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title);
    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text);
    int GetType() const { return m_type; }
    // -1 or the current type changes nothing.
    void SetType(int type);
    unsigned GetIconId() const { return GetTypeIcon(m_type); }
    CPoint GetPosition() const { return m_position; }
    void SetPosition(CPoint position) { m_position = position; }
    // The point the note refers to.
    CPoint GetSelection() const { return m_selection; }
    void SetSelection(CPoint point) { m_selection = point; }
    CTime GetModified() const { return m_modified; }
    // "2026-12-17 10:06", local time.
    std::wstring GetModificationText() const;

    static unsigned GetTypeIcon(int type);
    static std::wstring GetTypeName(int type);

    // A note of the type's colour at the position, the same size at every zoom.
    void Draw(OrvelGDI::CRenderContext& rc) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    void Touch() { m_modified = CTime::GetCurrentTime(); }

    DrawObject* m_owner = nullptr;
    std::wstring m_title;
    std::wstring m_text;
    int m_type = 0;
    CPoint m_position;
    CPoint m_selection;
    CTime m_modified;
};
