#include "app/settings/AppAttributeDefaults.h"

#include "app/settings/SettingDefaults.h"
#include "platform/common/OCResString.h"
#include "platform/common/archive/OCFFSummaryInfo.h"
#include "platform/common/config/OCAttributesMgr.h"

#include <cstdlib>
#include <functional>

namespace {

// Windows' own default workspace colour, until the GUI tells the real one.
constexpr uint32_t kDefaultWorkspaceColour = 0xABABAB;

std::function<uint32_t()>& WorkspaceColourProvider()
{
    static std::function<uint32_t()> provider;
    return provider;
}

const wchar_t* const kBoolsOn[] = {
    L"AutoSave Enabled", L"AutoSave Export", L"AutoSpell Enabled", L"Guides Visible", L"Sticky Guides",
    L"Frames Visible", L"Dynamic Guides", L"Clean Design Layout Guides", L"PageHints",
    L"Selection Hover Highlight", L"FlashPreviews", L"Hosted Object Previews", L"Previews NavBars",
    L"Pasteboard Paper Gradient", L"Pasteboard Show Shadow", L"Snapping", L"Snap To Pages", L"Snap To Margins",
    L"Snap To Guides", L"Snap To Layout Guides", L"Snap To Pixel Grid", L"Effect Smoothing",
    L"Adjustment Persistence", L"Proxy Persistence", L"EPS Preview Enable", L"UI Glass Effect", L"Solid Drag",
    L"AssetImportNotEmptyPrompt", L"AssetDockThing", L"AssetDockPhoto", L"AssetDockFrame", L"AssetDockLayout",
    L"AssetDockBackground", L"AssetDockPage", L"AssetDockWebNav", L"AssetDockWebSlider", L"AssetBGShowOptions",
    L"ObjectStyleCatConfirmDel", L"ObjectStyleConfirmDel", L"Edit All Layers", L"Picture Import Preview",
    L"Picture Export Selected Objects", L"Picture Export Filter Options", L"File Open Template Untitled",
    L"HTML Fragment Embed Files", L"Rollover Embed", L"Popup Rollover Embed", L"Java Applet Embed",
    L"Sound Embed", L"Sound Embed Pic", L"Video Embed", L"Video Embed Pic", L"Print 32 as 24", L"Print Auto-Fit",
    L"Replicate Horizontal Abs", L"Replicate Vertical Abs", L"FontList MRU From Doc", L"Image Resample",
    L"Web Layout Check Non Linked Pages", L"Web Layout Check Text Formatting", L"Preview All Text Styles",
};

const wchar_t* const kBoolsOff[] = {
    L"Save Preserves Backups", L"MetaFilesOnClipBoard", L"Lock Guides", L"Guides To Back", L"Clean Design",
    L"Clean Design Trim Page Content", L"Clean Design Hide Bleed Area", L"Clean Design Hide Spaces",
    L"Clean Design Hide Spell Check", L"Pasteboard Paper Custom", L"Pasteboard Paper Master Custom",
    L"Pasteboard Logo Master Custom", L"Grid Dots Visible", L"Grid Dots To Back", L"Snap To Grid",
    L"Snap To Ruler Marks", L"Snap To Objects", L"Snap To Page Centre", L"Snap To Page Margin Centre",
    L"UI Expand On Fullbar", L"Send HTML Mail using Kendrel", L"Send HTML Mail as Image", L"Crop Preview",
    L"Show Bleed", L"Rulers Visible", L"Rulers Locked", L"AssetManagerPreviewWindow", L"AssetDockChequered",
    L"Paste To Source Layer", L"Object Browser Reverse Order", L"Object Browser Navigation Mode",
    L"Picture Import Embed", L"Picture Import Raster", L"Print Clip Transparent", L"Picture Convert ShiftOnly",
    L"Allow ProofReader Zoom", L"Web UI Show Pages As Filenames", L"Preview Fonts", L"Preview Text Styles",
    L"Logo Canvas Fixed", L"Print Multi-threaded Preview",
};

struct IntDefault {
    const wchar_t* key;
    int value;
};

const IntDefault kInts[] = {
    {L"AutoSave Interval", 900000},  // 15 minutes
    {L"Undo/Redo Levels", 99},
    {L"Metafile Fill Bands", 40},
    {L"Margin Colour", 0xFF8000},
    {L"Guide Colour", 255},
    {L"Grid Dots Colour", 0xBEB4B4},
    {L"Nudge Distance", 750},
    {L"Effect Print DPI", 300},
    {L"Print Transparent Res", 300},
    {L"Picture Import Suggest Embed Size", 256},
    {L"Maximum File History", 100},
    {L"Effect Screen DPI", 96},
    {L"EPS Preview DPI", 96},
    {L"Picture Use Resolution", 96},
    {L"Replicate Horizontal", 7200},
    {L"Replicate Vertical", 7200},
    {L"FontList MRU Count", 10},
    {L"Snapping Distance", 5},
    {L"Picture Import View", 5},
    {L"Replicate Line Length", 4},
    {L"Recently Used Files", 4},
    {L"UI Icon Size", 3},
    {L"UI Animate Tabs", 2},
    {L"File Open Filter", 2},
    {L"Replicate Grid Across", 2},
    {L"Replicate Grid Down", 2},
    {L"Text Import Autoflow", 2},
    {L"PolyCurve Tool Creation Mode", 2},
    {L"Grid Dots Subdivisions", 1},
    {L"Grid Dots Style", 1},
    {L"Screen Quality", 1},
    {L"Picture Export Type", 1},
    {L"Print Image Stripping", 1},
    {L"Replicate Grid Size", 1},
    {L"Replicate Gap", 1},
    {L"FontList All", 1},
    {L"FontList MRU", 1},
    {L"FontList Favourites", 1},
    {L"FontList Websafe", 1},
    {L"Image Resample Type", 1},
    {L"Image Resample Units", 1},
    {L"EnableToolbarTooltip", 1},
    {L"ShowTooltipAccelerators", 1},
    {L"Publications Toolbar", 1},
    {L"Screen Black", 0},
    {L"Print Black", 0},
    {L"UI Theme", 0},
    {L"Show All Text Styles", 0},
    {L"FlashSecuritySetting", 0},
    {L"File Open Last Tab", 0},
    {L"Replicate Create Line", 0},
    {L"Picture Convert Bitmap Format", 0},
    {L"Text Import Autofit", 0},
    {L"Show User Details", 0},
    {L"DeriDuzarur Sample Text", 0},
    {L"Preflight Target", 0},
    {L"Picture Import Type", -1},
    {L"Photo Gallery Import Type", -1},
};

const wchar_t* const kPasteboardColours[] = {
    L"Pasteboard Paper Colour 1", L"Pasteboard Paper Colour 2", L"Pasteboard Paper Colour 3",
    L"Pasteboard Paper Colour 4",
};

const wchar_t* const kEmptyStrings[] = {
    L"Send HTML Mail using Server", L"Picture Import Location", L"Media Import Location",
    L"Picture Export Location", L"File Save Location", L"File Load Location", L"Text Export Location",
    L"AssetManage Import Folder", L"Kindlegen Location",
};

std::wstring StringOrFallback(unsigned id, const wchar_t* fallback)
{
    std::wstring text = OCResString(id).AsCString();
    return text.empty() ? std::wstring(fallback) : text;
}

} // namespace

uint32_t PasteboardDefaultColour(uint32_t workspace)
{
    const int r = workspace & 0xFF;
    const int g = (workspace >> 8) & 0xFF;
    const int b = (workspace >> 16) & 0xFF;
    const bool grey = std::abs(128 - r) < 8 && std::abs(r - b) < 8 && std::abs(r - g) < 8 && std::abs(b - g) < 8;
    return grey ? 0x888888 : workspace;
}

void SetWorkspaceColourProvider(std::function<uint32_t()> provider)
{
    WorkspaceColourProvider() = std::move(provider);
}

uint32_t GetWorkspaceColour()
{
    const auto& provider = WorkspaceColourProvider();
    return provider ? provider() : kDefaultWorkspaceColour;
}

void RegisterAppDefaults(OCAttributesMgr& mgr)
{
    for (const wchar_t* key : kBoolsOn)
        RegisterDefault(mgr, mgr, key, true);
    for (const wchar_t* key : kBoolsOff)
        RegisterDefault(mgr, mgr, key, false);
    for (const IntDefault& entry : kInts)
        RegisterDefault(mgr, mgr, entry.key, entry.value);
    const int pasteboard = static_cast<int>(PasteboardDefaultColour(GetWorkspaceColour()));
    for (const wchar_t* key : kPasteboardColours)
        RegisterDefault(mgr, mgr, key, pasteboard);
    RegisterDefault(mgr, mgr, L"Grid Dots Value", 15000.0);
    RegisterDefault(mgr, mgr, L"Replicate Rotation", 0.0);
    for (const wchar_t* key : kEmptyStrings)
        RegisterDefault(mgr, mgr, key, std::wstring_view());
    RegisterDefault(mgr, mgr, L"Author Name", std::wstring_view(OCFFSummaryInfo::CreateDefault().author));
    RegisterDefault(mgr, mgr, L"Colour Scheme", std::wstring_view(StringOrFallback(2002, L"Default")));
    RegisterDefault(mgr, mgr, L"StartupPageWizardFolder", std::wstring_view(L"StartupPageWizard"));
    RegisterDefault(mgr, mgr, L"StartupScratchWizardFolder", std::wstring_view(L"StartupScratchWizard"));
    RegisterDefault(mgr, mgr, L"Default Palette", std::wstring_view(L"Standard RGB.plt"));
}
