// The settings a document reads and writes: its own store, and the
// application's grid, snapping and effect options.
#include "document/core/KendrelDoc.h"

#include "document/core/AppSettingsSource.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/common/config/OCAttributesMgr.h"

namespace {

// Writes only a changed value; answers the previous one.
bool ExchangeDocBool(OCAttributesMgr& settings, const wchar_t* key, bool def, bool value)
{
    const bool previous = settings.GetBool(key, def);
    if (previous != value)
        settings.Set(key, value);
    return previous;
}

// The document keeps its copy; the application store gets the value at once.
template <class T>
void Store(T& member, const wchar_t* key, T value)
{
    member = value;
    SetAppSetting(key, value);
}

} // namespace

template <class T>
void KendrelDoc::StoreGridSetting(T& member, const wchar_t* key, T value, bool notify)
{
    Store(member, key, value);
    if (notify)
        OnHint(HINT_GRID_DOTS, nullptr);
}

std::unique_ptr<OCAttributesMgr> KendrelDoc::CreateDocSettings()
{
    // The application's document defaults live above this library: the
    // manager that registers them is made by its class name when present.
    std::unique_ptr<CObject> object = CRuntimeClass::CreateObject("DocAttributesMgr");
    std::unique_ptr<OCAttributesMgr> settings;
    if (auto* mgr = dynamic_cast<OCAttributesMgr*>(object.get())) {
        object.release();
        settings.reset(mgr);
    } else {
        settings = std::make_unique<OCAttributesMgr>();
    }
    settings->RegisterDefaults();
    return settings;
}

void KendrelDoc::ReadAppSettings()
{
    m_snapGrid.ReadAppSettings();
    m_snappingDistance = GetAppSettingInt(L"Snapping Distance", 5);
    m_nudgeDistance = GetAppSettingInt(L"Nudge Distance", 750);
}

int KendrelDoc::GetEffectScreenDpi()
{
    return GetAppSettingInt(L"Effect Screen DPI", 96);
}

int KendrelDoc::GetEffectPrintDpi()
{
    return GetAppSettingInt(L"Effect Print DPI", 150);
}

void KendrelDoc::SetGridDotsVisible(bool visible, bool notify)
{
    StoreGridSetting(m_snapGrid.visible, L"Grid Dots Visible", visible, notify);
}

void KendrelDoc::SetGridDots(double value, int subdivisions, bool notify)
{
    Store(m_snapGrid.spacing, L"Grid Dots Value", value);
    Store(m_snapGrid.subdivisions, L"Grid Dots Subdivisions", subdivisions);
    if (notify)
        OnHint(HINT_GRID_DOTS, nullptr);
}

void KendrelDoc::SetGridDotsStyle(int style, bool notify)
{
    StoreGridSetting(m_snapGrid.style, L"Grid Dots Style", int32_t(style), notify);
}

void KendrelDoc::SetGridDotsColour(int colour, bool notify)
{
    m_snapGrid.colour = static_cast<uint32_t>(colour);
    SetAppSetting(L"Grid Dots Colour", colour);
    if (notify)
        OnHint(HINT_GRID_DOTS, nullptr);
}

void KendrelDoc::SetGridDotsToBack(bool toBack, bool notify)
{
    StoreGridSetting(m_snapGrid.toBack, L"Grid Dots To Back", toBack, notify);
}

void KendrelDoc::SetSnappingDistance(int distance)
{
    Store(m_snappingDistance, L"Snapping Distance", distance);
}

void KendrelDoc::SetNudgeDistance(int distance)
{
    Store(m_nudgeDistance, L"Nudge Distance", distance);
}

bool KendrelDoc::GetTextSizesInPoints() const
{
    return m_docSettings->GetBool(L"Text Sizes In Points", true);
}

bool KendrelDoc::GetLineWidthsInPoints() const
{
    return m_docSettings->GetBool(L"Line Widths In Points", true);
}

bool KendrelDoc::GetWebSiteCentre() const
{
    return m_docSettings->GetBool(L"WebSiteCentre", true);
}

bool KendrelDoc::SetWebSiteCentre(bool on)
{
    return ExchangeDocBool(*m_docSettings, L"WebSiteCentre", true, on);
}

bool KendrelDoc::GetWebSiteDisplay() const
{
    return m_docSettings->GetBool(L"WebSiteDisplay", false);
}

bool KendrelDoc::SetWebSiteDisplay(bool on)
{
    return ExchangeDocBool(*m_docSettings, L"WebSiteDisplay", false, on);
}

bool KendrelDoc::GetWebTextAsPictures() const
{
    return m_docSettings->GetBool(L"WebTextAsPix", true);
}

bool KendrelDoc::SetWebTextAsPictures(bool on)
{
    return ExchangeDocBool(*m_docSettings, L"WebTextAsPix", true, on);
}

int KendrelDoc::GetUnits() const
{
    return m_docSettings->GetInt(L"DEFAULTUNITTYPE", 0);
}

void KendrelDoc::SetUnits(int unitType, bool textSizesInPoints, bool lineWidthsInPoints)
{
    const bool changed = GetUnits() != unitType || GetTextSizesInPoints() != textSizesInPoints ||
                         GetLineWidthsInPoints() != lineWidthsInPoints;
    m_docSettings->Set(L"DEFAULTUNITTYPE", unitType);
    m_docSettings->Set(L"Text Sizes In Points", textSizesInPoints);
    m_docSettings->Set(L"Line Widths In Points", lineWidthsInPoints);
    if (changed && !m_loading)
        OnHint(HINT_UNITS, this);
}

void KendrelDoc::SetFtpBaseAddress(std::wstring address)
{
    if (!address.empty() && address.back() != L'/' && address.back() != L'\\')
        address += L'/';
    m_site.ftpHttpUrl = std::move(address);
}
