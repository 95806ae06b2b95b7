#pragma once
// A one-month calendar shown as a picture: drawn by the object itself from
// its month, year, first weekday, fonts, colours and grid lines, over an
// optional background metafile. Published like any picture.
#include "objects/PictureObject.h"
#include "tables/CalendarData.h"

#include "platform/kernel/CRefCount.h"

#include <filesystem>

namespace OrvelGDI {
class MetafileResource;
}

class CalendarObject : public PictureObject {
    VT_DECLARE_SERIAL(CalendarObject)

public:
    static constexpr int kSchema = 3;

    // This month of the local calendar, weeks from Monday.
    CalendarObject();
    CalendarObject(const CalendarObject& other);
    ~CalendarObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<CalendarObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyCalendarFrom(const CalendarObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    const CalendarData& GetCalendarData() const { return m_data; }
    int GetMonth() const { return m_month; }
    int GetYear() const { return m_year; }
    int GetStartDay() const { return m_startDay; }
    int GetDayLength() const { return m_dayLength; }
    bool GetRoomForText() const { return m_roomForText; }
    // Out-of-range values are brought into range (month 0..11, weekday 0..6).
    void SetMonth(int month);
    void SetYear(int year);
    void SetYearMonth(int year, int month);
    void SetStartDay(int day);
    void SetDayLength(int length) { m_dayLength = length; }
    void SetRoomForText(bool on) { m_roomForText = on; }

    // Takes the style: the brush from its background, and its background
    // file looked up by name in the images folder ("Images" of "Directories").
    void ApplyCalendarData(const CalendarData& data);
    void SetBackgroundMetafile(OrvelGDI::MetafileResource* resource);
    OrvelGDI::MetafileResource* GetBackgroundMetafile() const { return m_background.get(); }
    // The folder background files are found in; empty when not set.
    static std::filesystem::path ImagesFolder();

    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;
    void DrawCalendar(OrvelGDI::CRenderContext& rc, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void DrawCalendarGrid(OrvelGDI::CRenderContext& rc, int32_t cellWidth, int32_t cellHeight);
    void ApplyScale(const O2DLtScale& scale) override;
    CSize GetNaturalSize() const override { return GetObjectSize(); }
    void InitialiseInRect(const CRect& rect);
    bool AcceptResource(OrvelGDI::DocResource* resource) override;

    unsigned GetHtmlIdPrefixId() const override { return 3542; }
    const wchar_t* GetPopupMenuName() const override { return L"ShapeObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "CalendarObjectTool"; }
    std::wstring GetKindDisplayName() const override;
    std::wstring GetNameBase() const override { return GetKindDisplayName(); }
    std::wstring GetTypeName() const override;
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    using PictureObject::ApplyDefaultAttributes;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    // A background file named but not linked is looked for in the images folder.
    void RelinkBackground();
    // The day name as the day-name length shows it.
    std::wstring ShortDayName(int weekday) const;

    Kernel::CPtr<OrvelGDI::MetafileResource> m_background;
    CalendarData m_data;
    int m_month = 0;
    int m_year = 2000;
    int m_startDay = 0;
    int m_dayLength = 0;
    bool m_roomForText = true;
};
