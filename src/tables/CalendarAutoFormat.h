#pragma once
// How older calendars formatted one kind of cell: a fill, a transparency,
// character and paragraph attributes and a vertical alignment. Calendars
// keep one per cell kind; they arrive from older documents and travel with
// the calendar when it is copied, compared and saved.
#include "platform/classlib/CObject.h"
#include "platform/graphics/CFill.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

#include <memory>

class CalendarAutoFormat : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CalendarAutoFormat)
public:
    static constexpr int kSchema = 0;
    enum VAlign { kTop = 0, kCentre = 1, kBottom = 2 };

    CalendarAutoFormat() = default;
    CalendarAutoFormat(const CalendarAutoFormat& other);
    CalendarAutoFormat& operator=(const CalendarAutoFormat&) = delete;
    std::unique_ptr<CalendarAutoFormat> Clone() const { return std::make_unique<CalendarAutoFormat>(*this); }
    bool operator==(const CalendarAutoFormat& other) const;

    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    const OrvelGDI::CFill* GetTransparency() const { return m_transparency.get(); }
    const Story::CGlyphAttsDelta* GetGlyphAtts() const { return m_glyphAtts.get(); }
    const Story::CParaAttsDelta* GetParaAtts() const { return m_paraAtts.get(); }
    // Each keeps a copy (none for null).
    void SetFill(const OrvelGDI::CFill* fill);
    void SetTransparency(const OrvelGDI::CFill* transparency);
    void SetGlyphAtts(const Story::CGlyphAttsDelta* atts);
    void SetParaAtts(const Story::CParaAttsDelta* atts);
    int GetVAlign() const { return m_vAlign; }
    bool IsVAlignValid() const { return m_vAlignValid; }
    void SetVAlign(int align, bool valid)
    {
        m_vAlign = align;
        m_vAlignValid = valid;
    }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "CalendarAutoFormat"; }

private:
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_glyphAtts;
    Kernel::CPtr<Story::CParaAttsDelta> m_paraAtts;
    int m_vAlign = kCentre;
    bool m_vAlignValid = false;
};
