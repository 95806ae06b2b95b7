#include "objects/text/CalendarObject.h"

#include "attributes/OwnedObjectIO.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureResourceIO.h"
#include "objects/text/TextNames.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/pictures/ImageFolders.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "tables/CalendarDates.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <ctime>

using namespace OrvelGDI;
using namespace CalendarDates;

VT_IMPLEMENT_SERIAL(CalendarObject, PictureObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

void WriteColour(IClassProperty* bag, const wchar_t* key, const std::unique_ptr<CColour>& colour)
{
    if (colour)
        WritePropertyObject(bag, key, colour.get());
}

template <class T>
void ReadOwned(IClassProperty* bag, const wchar_t* key, std::unique_ptr<T>& object)
{
    ReadOptionalOwnedKeep(bag, key, object);
}

const CColour& ColourOr(const std::unique_ptr<CColour>& colour)
{
    static const CRGBColour black(0);
    return colour ? *colour : static_cast<const CColour&>(black);
}

} // namespace

CalendarObject::CalendarObject()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_month = local.tm_mon;
    m_year = local.tm_year + 1900;
    SetBrushTransparency(CTransparencyNone());
}

CalendarObject::CalendarObject(const CalendarObject& other)
    : PictureObject(other), m_background(other.m_background), m_data(other.m_data), m_month(other.m_month),
      m_year(other.m_year), m_startDay(other.m_startDay), m_dayLength(other.m_dayLength),
      m_roomForText(other.m_roomForText)
{
}

CalendarObject::~CalendarObject() = default;

void CalendarObject::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const CalendarObject*>(&source))
        CopyCalendarFrom(*other);
    else
        PictureObject::CopyFrom(source);
}

void CalendarObject::CopyCalendarFrom(const CalendarObject& other)
{
    if (&other == this)
        return;
    PictureObject::CopyFrom(other);
    m_data = other.m_data;
    SetBackgroundMetafile(other.m_background.get());
    m_month = other.m_month;
    m_year = other.m_year;
    m_dayLength = other.m_dayLength;
    m_roomForText = other.m_roomForText;
    m_startDay = other.m_startDay;
}

bool CalendarObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!PictureObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const CalendarObject&>(other);
    return m_data == o.m_data && SameResource(m_background, o.m_background) && m_month == o.m_month &&
           m_year == o.m_year && m_startDay == o.m_startDay && m_dayLength == o.m_dayLength &&
           m_roomForText == o.m_roomForText;
}

int CalendarObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitCalendarObject(this) : WALK_STOP;
}

void CalendarObject::SetMonth(int month)
{
    m_month = std::clamp(month, 0, 11);
}

void CalendarObject::SetYear(int year)
{
    m_year = std::clamp(year, kMinYear, kMaxYear);
}

void CalendarObject::SetYearMonth(int year, int month)
{
    SetYear(year);
    SetMonth(month);
}

void CalendarObject::SetStartDay(int day)
{
    m_startDay = std::clamp(day, 0, 6);
}

std::filesystem::path CalendarObject::ImagesFolder()
{
    for (int type : {0, 2})
        if (OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(type)) {
            const std::wstring folder = settings->GetString(L"Directories", L"Images");
            if (!folder.empty())
                return OCToPath(folder);
        }
    return {};
}

void CalendarObject::ApplyCalendarData(const CalendarData& data)
{
    m_data = data;
    if (m_data.backgroundStyle != 0 && m_data.bkColour)
        SetBrushFill(CFillSolid(*m_data.bkColour));
    else
        SetBrushFill(CFillNone());
    if (!m_data.HasBackgroundFile()) {
        SetBackgroundMetafile(nullptr);
        return;
    }
    const std::filesystem::path folder = ImagesFolder();
    if (folder.empty())
        return;
    // The name comes from the document: only its file-name part is looked
    // for, and only a file that really lies in the images folder is taken.
    std::filesystem::path found;
    Kernel::CPtr<MetafileResource> resource;
    if (ImageFolders::FindIn(folder, ImageFolders::SafeFileName(OCToPath(m_data.backgroundFile)), found)) {
        resource = new MetafileResource;
        if (!resource->LinkFile(found))
            resource.reset();
    }
    SetBackgroundMetafile(resource.get());
}

void CalendarObject::SetBackgroundMetafile(MetafileResource* resource)
{
    m_background = resource;
    if (!resource)
        return;
    if (const CMetafile* metafile = resource->GetMetafile()) {
        CColourMapper mapper;
        metafile->FillMap(mapper);
        SetColourMapper(&mapper);
    }
}

void CalendarObject::RelinkBackground()
{
    if (!m_data.HasBackgroundFile() || !m_background || m_background->IsLoaded() || m_background->ValidateLink())
        return;
    const std::filesystem::path folder = ImagesFolder();
    std::filesystem::path found;
    if (!folder.empty() &&
        ImageFolders::FindIn(folder, ImageFolders::SafeFileName(OCToPath(m_data.backgroundFile)), found))
        m_background->LinkFile(found);
}

bool CalendarObject::AcceptResource(DocResource* resource)
{
    auto* metafile = dynamic_cast<MetafileResource*>(resource);
    if (!metafile)
        return false;
    SetBackgroundMetafile(metafile);
    Invalidate();
    return true;
}

void CalendarObject::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(CSize(r.Width(), r.Height()));
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    Invalidate();
}

void CalendarObject::ApplyScale(const O2DLtScale& scale)
{
    const CSize size = GetObjectSize();
    SetSize(CSize(int32_t(std::lround(size.cx * scale.GetScaleX())), int32_t(std::lround(size.cy * scale.GetScaleY()))));
    Invalidate();
    DrawObject::ApplyScale(scale);
}

void CalendarObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    rc.PushPen(CGDIPen::GetNull());
    rc.PushBrush(CGDIBrush(CFill::GetNull()));
    rc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    rc.PopBrush();
    rc.PopPen();
    if (m_background) {
        bool recoloured = false;
        bool shaded = false;
        if (const auto* solid = dynamic_cast<const CFillSolid*>(m_data.metafileFill.get())) {
            rc.PushReColour(solid->GetColour());
            recoloured = true;
        } else if (m_data.metafileFill && m_data.metafileFill->IsNone() && m_data.metafileFill->GetShade() != 0) {
            rc.PushShade(m_data.metafileFill->GetShade());
            shaded = true;
        }
        if (const CMetafile* metafile = m_background->GetMetafile())
            rc.DrawMetafile(*metafile, rect.left, rect.top, rect.right, rect.bottom);
        if (shaded)
            rc.PopShade();
        if (recoloured)
            rc.PopReColour();
    }
    DrawCalendar(rc, rect.left, rect.top, rect.right, rect.bottom);
}

std::wstring CalendarObject::ShortDayName(int weekday) const
{
    const std::wstring name = GetDayName(weekday);
    if (m_dayLength == 0)
        return name.substr(0, 1);
    if (m_dayLength == 1)
        return name.substr(0, 3);
    return name;
}

void CalendarObject::DrawCalendar(CRenderContext& rc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int32_t H = bottom - top;
    const int32_t width = right - left;
    if (H <= 0 || width <= 0)
        return;
    rc.PushWorldTransform(O2DLtTranslate(left, top + H / 16));
    CRect R(width / 10, H / 16, width - width / 10, H - H / 16);
    if (m_background)
        R.bottom -= H * 3 / 32;
    const int32_t W = R.Width() / 7;
    const int32_t C = R.Height() / 8;
    if (W <= 0 || C <= 0) {
        rc.PopWorldTransform();
        return;
    }

    // The month's name above the grid.
    const CGDIFont monthFont(m_data.monthFont, std::min(W, C));
    rc.PushBrush(CGDIBrush(ColourOr(m_data.monthColour)));
    const std::wstring title = GetMonthName(m_month);
    const CTextExtent titleExtent = rc.MeasureString(monthFont, title);
    const double y0 = m_background ? H / 40 : 0;
    rc.DrawStringCentred(monthFont, O2DDblRect(0, y0, width, y0 + titleExtent.Height()), title);
    rc.PopBrush();

    rc.PushWorldTransform(O2DLtTranslate((width - 7 * W) / 2, titleExtent.Height() / 4));
    DrawCalendarGrid(rc, W, C);

    // Day names, in a font made small enough for the longest to fit its cell.
    double dayHeight = m_dayLength == 2 ? C / 3 : C / 2;
    std::wstring longest;
    for (int i = 0; i < 7; ++i)
        if (GetDayName(i).size() > longest.size())
            longest = GetDayName(i);
    longest = m_dayLength == 0 ? longest.substr(0, 1) : m_dayLength == 1 ? longest.substr(0, 3) : longest;
    double start = C / 3;
    for (int step = 0; step < 10; ++step) {
        const CTextExtent e = rc.MeasureString(CGDIFont(m_data.dayFont, dayHeight), longest);
        if (W > 1.2 * e.width && C > 1.2 * e.Height())
            break;
        dayHeight = int(start * 0.9);
        start = dayHeight;
    }
    const CGDIFont dayFont(m_data.dayFont, dayHeight);
    const double Y = W / 8 + C;
    rc.PushBrush(CGDIBrush(ColourOr(m_data.dayColour)));
    for (int i = 0; i < 7; ++i) {
        const std::wstring name = ShortDayName((m_startDay + i) % 7);
        const CTextExtent e = rc.MeasureString(dayFont, name);
        rc.DrawStringCentred(dayFont, O2DDblRect(i * W, Y, (i + 1) * W, Y + e.Height()), name);
    }
    rc.PopBrush();

    // The dates, one per cell from the first day's column on.
    const CGDIFont datesFont(m_data.datesFont, m_roomForText ? C / 3 : C / 2);
    rc.PushBrush(CGDIBrush(ColourOr(m_data.datesColour)));
    const int first = GetFirstDayColumn(m_year, m_month, m_startDay);
    const int days = DaysInMonth(m_year, m_month);
    for (int k = 1; k <= days; ++k) {
        const int s = first + k - 1;
        const std::wstring text = std::to_wstring(k);
        const CTextExtent e = rc.MeasureString(datesFont, text);
        const double y = (s / 7 + 1) * C + Y;
        rc.DrawStringCentred(datesFont, O2DDblRect((s % 7) * W, y, (s % 7 + 1) * W, y + e.Height()), text);
    }
    rc.PopBrush();
    rc.PopWorldTransform();
    rc.PopWorldTransform();
}

void CalendarObject::DrawCalendarGrid(CRenderContext& rc, int32_t W, int32_t C)
{
    const CSize size = GetObjectSize();
    const int32_t width = std::max<int32_t>(1, std::min(std::abs(size.cx), std::abs(size.cy)) / 200);
    std::unique_ptr<CLineStyle> line = GetLineStyle() && !GetLineStyle()->IsNone()
                                           ? GetLineStyle()->Clone()
                                           : std::unique_ptr<CLineStyle>(std::make_unique<CLineStyleSolid>(width));
    line->SetWidth(width);
    rc.PushPen(CGDIPen(CFillSolid(ColourOr(m_data.lineColour)), nullptr, *line));
    if (m_data.wantLines) {
        std::vector<O2DDblPoint> points;
        std::vector<size_t> counts;
        for (int k = 1; k <= 8; ++k) {
            points.push_back(O2DDblPoint(0, k * C));
            points.push_back(O2DDblPoint(7 * W, k * C));
            counts.push_back(2);
        }
        for (int i = 0; i <= 7; ++i) {
            points.push_back(O2DDblPoint(i * W, C));
            points.push_back(O2DDblPoint(i * W, 8 * C));
            counts.push_back(2);
        }
        rc.PolyPolyline(points.data(), counts.data(), counts.size());
    }
    rc.PopPen();
}

std::wstring CalendarObject::GetKindDisplayName() const
{
    return ResText(4043, L"Calendar");
}

std::wstring CalendarObject::GetTypeName() const
{
    return TextNames::Format(2177, L"Calendar - %s", {m_data.styleName});
}

void CalendarObject::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    if (const CFill* pen = GetPenFill())
        settings.Set(L"DefaultPenFill", *pen);
    if (const CFill* transparency = GetPenTransparency())
        settings.Set(L"DefaultPenTransparency", *transparency);
    if (const CLineStyle* line = GetLineStyle())
        settings.Set(L"DefaultLineStyle", *line);
}

void CalendarObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    const CObject* value = nullptr;
    if (settings.GetConst(L"DefaultLineStyle", value))
        if (const auto* line = dynamic_cast<const CLineStyle*>(value))
            SetLineStyle(*line);
    SetBrushFill(CFillNone());
    SetBrushTransparency(CTransparencyNone());
    if (GetLineStyle() && !GetLineStyle()->IsNone()) {
        if (settings.GetConst(L"DefaultPenFill", value))
            if (const auto* fill = dynamic_cast<const CFill*>(value))
                SetPenFill(*fill);
        if (settings.GetConst(L"DefaultPenTransparency", value))
            if (const auto* fill = dynamic_cast<const CFill*>(value))
                SetPenTransparency(*fill);
    }
}

void CalendarObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    PictureObject::Serialize(ar);
    if (ar.IsStoring()) {
        SerializeResourceRef(ar, m_background);
        OCFF::SerializeAsBool(ar, m_roomForText);
        SerializeOptionalOwned(ar, m_data.dayColour);
        SerializeOptionalOwned(ar, m_data.monthColour);
        SerializeOptionalOwned(ar, m_data.datesColour);
        SerializeOptionalOwned(ar, m_data.lineColour);
        SerializeOptionalOwned(ar, m_data.bkColour);
        SerializeOptionalOwned(ar, m_data.metafileFill);
        OCFF::SerializeAsBool(ar, m_data.wantLines);
        for (std::wstring* text : {&m_data.backgroundFile, &m_data.monthFont, &m_data.dayFont, &m_data.datesFont,
                                   &m_data.styleName})
            OCFF::Serialize(ar, *text);
        ar << int32_t(m_month) << int32_t(m_year) << int32_t(m_startDay) << int32_t(m_dayLength)
           << int32_t(m_data.backgroundStyle);
        return;
    }
    // Read into a copy: a damaged record leaves the calendar as it was.
    CalendarData data;
    Kernel::CPtr<MetafileResource> background;
    bool roomForText = true;
    SerializeResourceRef(ar, background);
    OCFF::SerializeAsBool(ar, roomForText);
    SerializeOptionalOwned(ar, data.dayColour);
    SerializeOptionalOwned(ar, data.monthColour);
    SerializeOptionalOwned(ar, data.datesColour);
    SerializeOptionalOwned(ar, data.lineColour);
    if (schema > 1)
        SerializeOptionalOwned(ar, data.bkColour);
    if (schema > 2)
        SerializeOptionalOwned(ar, data.metafileFill);
    OCFF::SerializeAsBool(ar, data.wantLines);
    for (std::wstring* text :
         {&data.backgroundFile, &data.monthFont, &data.dayFont, &data.datesFont, &data.styleName})
        OCFF::Serialize(ar, *text);
    int32_t month = 0, year = 0, startDay = 0, dayLength = 0, style = 0;
    ar >> month >> year >> startDay >> dayLength >> style;
    if (month < 0 || month > 11 || year < kMinYear || year > kMaxYear || startDay < 0 || startDay > 6)
        ar.ThrowArchive(CArchiveException::genericException);
    data.backgroundStyle = style;
    m_data = std::move(data);
    m_background = background;
    m_roomForText = roomForText;
    m_month = month;
    m_year = year;
    m_startDay = startDay;
    m_dayLength = dayLength;
    RelinkBackground();
}

bool CalendarObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WriteResourceProperty(bag, L"Resource", m_background.get());
    PropWriteBool(bag, L"RoomForText", m_roomForText, true);
    WriteColour(bag, L"DayColour", m_data.dayColour);
    WriteColour(bag, L"MonthColour", m_data.monthColour);
    WriteColour(bag, L"DatesColour", m_data.datesColour);
    WriteColour(bag, L"LineColour", m_data.lineColour);
    WriteColour(bag, L"BkColour", m_data.bkColour);
    if (m_data.metafileFill)
        WritePropertyObject(bag, L"MetafileFill", m_data.metafileFill.get());
    PropWriteBool(bag, L"WantLines", m_data.wantLines, true);
    PropWriteString(bag, L"BackgroundFile", m_data.backgroundFile);
    PropWriteString(bag, L"MonthFont", m_data.monthFont);
    PropWriteString(bag, L"DayFont", m_data.dayFont);
    PropWriteString(bag, L"DatesFont", m_data.datesFont);
    PropWriteString(bag, L"StyleName", m_data.styleName);
    bag->AddAttribute(L"Month", CVariant(int32_t(m_month)));
    bag->AddAttribute(L"Year", CVariant(int32_t(m_year)));
    PropWriteInt(bag, L"StartDay", m_startDay, 0);
    PropWriteInt(bag, L"DayLength", m_dayLength, 1);
    PropWriteInt(bag, L"BackgroundStyle", m_data.backgroundStyle, 0);
    return true;
}

bool CalendarObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    ReadResourceProperty(bag, L"Resource", m_background);
    PropReadBool(bag, L"RoomForText", m_roomForText, true);
    ReadOwned(bag, L"DayColour", m_data.dayColour);
    ReadOwned(bag, L"MonthColour", m_data.monthColour);
    ReadOwned(bag, L"DatesColour", m_data.datesColour);
    ReadOwned(bag, L"LineColour", m_data.lineColour);
    ReadOwned(bag, L"BkColour", m_data.bkColour);
    ReadOwned(bag, L"MetafileFill", m_data.metafileFill);
    PropReadBool(bag, L"WantLines", m_data.wantLines, true);
    PropReadString(bag, L"BackgroundFile", m_data.backgroundFile);
    PropReadString(bag, L"MonthFont", m_data.monthFont);
    PropReadString(bag, L"DayFont", m_data.dayFont);
    PropReadString(bag, L"DatesFont", m_data.datesFont);
    PropReadString(bag, L"StyleName", m_data.styleName);
    int32_t month = m_month, year = m_year, startDay = m_startDay;
    ReadPropertyInt(bag, L"Month", month);
    ReadPropertyInt(bag, L"Year", year);
    PropReadInt(bag, L"StartDay", startDay, 0);
    SetYearMonth(year, month);
    SetStartDay(startDay);
    PropReadInt(bag, L"DayLength", m_dayLength, 1);
    PropReadInt(bag, L"BackgroundStyle", m_data.backgroundStyle, 0);
    RelinkBackground();
    return true;
}
