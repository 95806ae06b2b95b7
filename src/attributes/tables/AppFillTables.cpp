#include "attributes/tables/AppFillTables.h"

#include "attributes/tables/AppFillTableBitmap.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/graphics/CCMYKColour.h"
#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CHSLColour.h"
#include "platform/graphics/CRGBColour.h"

#include <cstdlib>
#include <system_error>

using namespace OrvelGDI;

namespace {

KYMC Pack(int c, int m, int y, int k)
{
    return (KYMC(c) << 24) | (KYMC(m) << 16) | (KYMC(y) << 8) | KYMC(k);
}

KYMC FromHSL(double hue, double saturation, double lightness)
{
    return CHSLColour(hue, saturation, lightness).GetUntintedKYMC();
}

CRGBColour RandomColour()
{
    const int a = std::rand() % 255, b = std::rand() % 255, c = std::rand() % 255;
    return CRGBColour(COLORREF((a << 16) | (b << 8) | c));
}

void AddKeys(CFillGradient& fill)
{
    const CRGBColour first = RandomColour();
    const CRGBColour second = RandomColour();
    fill.Add(CColourIntPair(first, 1250));
    fill.Add(CColourIntPair(second, 3750));
}

} // namespace

std::filesystem::path AppFillGallery::GetTableFileName() const
{
    const std::wstring value = GetValueName();
    if (value.empty())
        return {};
    return OCAppPaths::GetUserDataFolder() / "Program" / std::filesystem::path(value);
}

void AppFillGallery::LoadContents()
{
    if (IsLoaded())
        return;
    LoadDefaultConfiguration();
    SetLoaded();
}

bool AppFillGallery::LoadConfiguration(const std::wstring&)
{
    const std::filesystem::path file = GetTableFileName();
    bool restored = false;
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        OCCompressionArchive archive;
        if (archive.OpenArchive(file)) {
            auto session = OCClassPropertySession::Create();
            if (XMLLoadAllForksFromArchive(session.get(), archive) >= 0)
                if (IClassProperty* table = session->GetFork(L"document", false))
                    restored = SetProperties(table);
            archive.CloseArchive();
        }
    }
    if (!restored) {
        // First run, or a damaged file: the defaults, stored at once.
        SetLoaded();
        BuildDefaults();
        SaveConfiguration(GetDefaultKey());
    }
    SetLoaded();
    return restored;
}

bool AppFillGallery::SaveConfiguration(const std::wstring&)
{
    const std::filesystem::path file = GetTableFileName();
    if (!IsLoaded() || file.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto session = OCClassPropertySession::Create();
    if (!GetProperties(session->GetFork(L"document", true)))
        return false;
    // Written beside the file and renamed over it: a failure keeps the old one.
    const std::filesystem::path temp = file.string() + ".new";
    OCCompressionArchive archive;
    if (!archive.CreateArchive(temp))
        return false;
    const bool written = XMLSaveAllUsedForksToArchive(session.get(), archive) > 0;
    if (!archive.CloseArchive(!written) || !written)
        return false;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

AppFillTableSolid& AppFillTableSolid::GetInstance()
{
    static AppFillTableSolid table;
    return table;
}

std::unique_ptr<DocFillTableSolid> AppFillTableSolid::CreateDocTable(KendrelDoc* document)
{
    EnsureLoaded();
    auto table = std::make_unique<DocFillTableSolid>(document);
    for (int i = 0; i < GetCount(); ++i)
        table->AddFill(*GetFill(i), false);
    return table;
}

void AppFillTableSolid::SaveAsDefault(FillTable& source)
{
    CopyFrom(source);
    SaveDefaultConfiguration();
}

void AppFillTableSolid::BuildDefaultPalette()
{
    Clear();
    auto AddCMYK = [this](KYMC kymc, const std::wstring& name) {
        Fills().push_back(CFillSolid(CCMYKColour(kymc, name)).Clone());
    };
    struct Named {
        const wchar_t* name;
        int c, m, y, k;
    };
    static const Named kNamed[] = {{L"Black", 0, 0, 0, 255},    {L"White", 0, 0, 0, 0},       {L"Cyan", 255, 0, 0, 0},
                                   {L"Magenta", 0, 255, 0, 0},  {L"Yellow", 0, 0, 255, 0},    {L"Rich Black", 77, 77, 77, 255},
                                   {L"Red", 0, 255, 255, 0},    {L"Green", 255, 0, 255, 0},   {L"Blue", 255, 255, 0, 0}};
    for (const Named& n : kNamed)
        AddCMYK(Pack(n.c, n.m, n.y, n.k), n.name);
    for (int n = 10; n <= 90; n += 10)
        AddCMYK(Pack(0, 0, 0, n * 255 / 100), OCFormatString(L"%d%% Black", n));
    static const int kHues[16] = {0, 17, 38, 60, 65, 80, 96, 153, 184, 199, 240, 272, 283, 295, 306, 326};
    static const int kPairs[18][2] = {{75, 17},  {84, 22},  {91, 30},  {95, 36},  {98, 42},  {100, 40},
                                      {100, 50}, {97, 61},  {97, 69},  {97, 73},  {100, 77}, {100, 81},
                                      {100, 85}, {100, 89}, {100, 92}, {100, 94}, {100, 96}, {100, 97}};
    for (int h = 1; h <= 16; ++h)
        for (int step = 0; step < 18; ++step) {
            // A serpentine when laid out 18 to a row: odd hues rise, even ones fall.
            const int n = h % 2 ? step + 1 : 18 - step;
            AddCMYK(FromHSL(kHues[h - 1], kPairs[n - 1][0] / 100.0, kPairs[n - 1][1] / 100.0),
                    OCFormatString(L"Orvel %02d-%02d", h, n));
        }
    const double greySaturation = double(0.05f);
    for (int n = 1; n <= 9; ++n)
        AddCMYK(FromHSL(0, greySaturation, (10 * n - 5) / 100.0), OCFormatString(L"Warm Gray %02d", n));
    for (int n = 9; n >= 1; --n)
        AddCMYK(FromHSL(179, greySaturation, (10 * n + 5) / 100.0), OCFormatString(L"Cool Gray %02d", n));
}

AppFillTableLinear& AppFillTableLinear::GetInstance()
{
    static AppFillTableLinear table;
    return table;
}

void AppFillTableLinear::BuildDefaults()
{
    Clear();
    for (int i = 0; i < 10; ++i) {
        CFillLinear fill;
        const int d = std::rand() % 3;
        const O2DDblPoint end = d == 0 ? O2DDblPoint{0, 1000} : d == 1 ? O2DDblPoint{1000, 1000} : O2DDblPoint{1000, 0};
        AddKeys(fill);
        fill.SetControls({0, 0}, end);
        Fills().push_back(fill.Clone());
    }
}

AppFillTableEllipse& AppFillTableEllipse::GetInstance()
{
    static AppFillTableEllipse table;
    return table;
}

void AppFillTableEllipse::BuildDefaults()
{
    Clear();
    for (int i = 0; i < 10; ++i) {
        CFillEllipse fill;
        const double y = std::rand() % 1000, x = std::rand() % 1000;
        AddKeys(fill);
        fill.SetControls({x, y}, {x + 1000, y}, {x, y + 1000});
        Fills().push_back(fill.Clone());
    }
}

AppFillTableConical& AppFillTableConical::GetInstance()
{
    static AppFillTableConical table;
    return table;
}

void AppFillTableConical::BuildDefaults()
{
    Clear();
    for (int i = 0; i < 10; ++i) {
        CFillConical fill;
        const double y = std::rand() % 1000, x = std::rand() % 1000;
        AddKeys(fill);
        const double dy = std::rand() % 1000, dx = std::rand() % 1000;
        fill.SetControls({x, y}, {x + dx, y + dy});
        Fills().push_back(fill.Clone());
    }
}

AppFillTableUsedFills& AppFillTableUsedFills::GetInstance()
{
    static AppFillTableUsedFills table;
    return table;
}

AppFillTableUsedLineFills& AppFillTableUsedLineFills::GetInstance()
{
    static AppFillTableUsedLineFills table;
    return table;
}

AppFillTableUsedTextFills& AppFillTableUsedTextFills::GetInstance()
{
    static AppFillTableUsedTextFills table;
    return table;
}

FillTableManager::FillTableManager()
    : tables{&AppFillTableLinear::GetInstance(),    &AppFillTableEllipse::GetInstance(),
             &AppFillTableConical::GetInstance(),   &AppFillTableBitmap::GetInstance(),
             &AppFillTableUsedFills::GetInstance(), &AppFillTableUsedLineFills::GetInstance(),
             &AppFillTableUsedTextFills::GetInstance()}
{
}

FillTableManager& FillTableManager::GetInstance()
{
    static FillTableManager manager;
    return manager;
}

void SaveAppFillTables()
{
    AppFillTableConical::GetInstance().SaveDefaultConfiguration();
    AppFillTableEllipse::GetInstance().SaveDefaultConfiguration();
    AppFillTableLinear::GetInstance().SaveDefaultConfiguration();
    AppFillTableSolid::GetInstance().SaveDefaultConfiguration();
}
