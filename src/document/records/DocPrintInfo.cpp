#include "document/records/DocPrintInfo.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/print/CDocPrintInfo.h"

#include <memory>

VT_IMPLEMENT_SERIAL(DocPrintInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kPrintInfoKey = L"CurrentDocPrintInfo";

// A setting's application key and its name in the document.
struct PrintSettingEntry {
    const wchar_t* key;
    const wchar_t* property;
};
// In the order the settings are read.
constexpr PrintSettingEntry kBools[DocPrintInfo::BOOL_COUNT] = {
    {L"Print Job Info", L"JobInfo"},
    {L"Print Colour Bar ON", L"ColourBar"},
    {L"Print Shade Bar ON", L"ShadeBar"},
    {L"Print Reg Marks", L"RegMarks"},
    {L"Print Reg Marks Negative", L"RegMarksNegative"},
    {L"Print OPI ON", L"OPIImages"},
    {L"Print Suppress Image ON", L"SuppressImages"},
    {L"Print Trap ON", L"Trapping"},
    {L"Print Auto Margin ON", L"AutoMargins"},
    {L"Print Bleed ON", L"BleedOn"},
    {L"Print Auto-Fit", L"BestFit"},
    {L"Print All As Bitmap", L"AllAsBitmap"},
    {L"Print Clip Transparent", L"ClipTransparent"},
};

constexpr PrintSettingEntry kInts[DocPrintInfo::INT_COUNT] = {
    {L"Print Reg Mark Style", L"RegMarkStyle"},
    {L"Print Trap Graphic PC", L"TrapGraphicPercent"},
    {L"Print Trap Graphic MAX", L"TrapGraphicMax"},
    {L"Print Trap Text Value", L"TrapTextValue"},
    {L"Print Trap Text Thresh", L"TrapTextThreshold"},
    {L"Print Bleed Distance", L"BleedDistance"},
    {L"Print Transparent Res", L"TransparentRes"},
    {L"Print Image Stripping", L"ImageStripping"},
    {L"Print Multi Style", L"MultiStyle"},
    {L"Print Crop Style", L"CropStyle"},
};

const wchar_t* const kSepsPaperKey = L"Print Seps Paper";

// What a new document's print settings hold before the user's choices.
struct PrintDefaults {
    std::array<bool, DocPrintInfo::BOOL_COUNT> bools{};
    std::array<int32_t, DocPrintInfo::INT_COUNT> ints{};
    std::wstring paper;
};

const PrintDefaults& GetPrintDefaults()
{
    static const PrintDefaults d = [] {
        const OrvelUiGdi::CDocPrintInfo p;
        PrintDefaults r;
        r.bools = {p.GetJobInformation(), p.GetColourBar(),   p.GetShadeBar(),    p.GetRegMarks(),
                   p.GetRegMarksNeg(),    p.GetOPIImages(),   p.GetSuppressImages(), p.GetTrappingOn(),
                   p.GetAutoMargins(),    p.GetBleedOn(),     p.GetBestFit(),     p.GetAllAsBitmap(),
                   p.GetPolyClipTrans()};
        r.ints = {p.GetRegMarkStyle(),
                  static_cast<int32_t>(p.GetGraphicTrapPercentage()),
                  p.GetGraphicTrapMax(),
                  p.GetTextTrapValue(),
                  p.GetTextThreshold(),
                  p.GetBleed(),
                  p.GetTransparentRes(),
                  static_cast<int32_t>(p.GetOutputImage()),
                  static_cast<int32_t>(p.GetPrintMulti()),
                  static_cast<int32_t>(p.GetCrop())};
        r.paper = p.GetPaperType();
        return r;
    }();
    return d;
}

} // namespace

DocPrintInfo::DocPrintInfo()
{
    ReInit();
}

DocPrintInfo& DocPrintInfo::operator=(const DocPrintInfo& o)
{
    static_cast<OrvelGDI::CDocPrintInfoBase&>(*this) = o;
    m_bools = o.m_bools;
    m_ints = o.m_ints;
    m_paperType = o.m_paperType;
    return *this;
}

bool DocPrintInfo::operator==(const DocPrintInfo& o) const
{
    for (int i = 0; i < BOOL_COUNT; ++i)
        if (Get(BoolSetting(i)) != o.Get(BoolSetting(i)))
            return false;
    for (int i = 0; i < INT_COUNT; ++i)
        if (Get(IntSetting(i)) != o.Get(IntSetting(i)))
            return false;
    return m_paperType == o.m_paperType && margins == o.margins && printOverMode == o.printOverMode &&
           printOverride == o.printOverride && gapX == o.gapX && gapY == o.gapY && tileOverlap == o.tileOverlap &&
           workAndTurn == o.workAndTurn && insertedBlanks == o.insertedBlanks;
}

DocPrintInfo* DocPrintInfo::Of(const KendrelDoc& document)
{
    return dynamic_cast<DocPrintInfo*>(document.GetKeyedObject(kPrintInfoKey));
}

DocPrintInfo& DocPrintInfo::Ensure(KendrelDoc& document)
{
    if (DocPrintInfo* info = Of(document))
        return *info;
    auto info = std::make_unique<DocPrintInfo>();
    DocPrintInfo& result = *info;
    document.SetKeyedObject(kPrintInfoKey, std::move(info));
    return result;
}

const wchar_t* DocPrintInfo::Key(BoolSetting setting)
{
    return kBools[setting].key;
}

const wchar_t* DocPrintInfo::Key(IntSetting setting)
{
    return kInts[setting].key;
}

// The settings the base holds live there, so a paginator given these
// settings sees them.
bool& DocPrintInfo::Slot(BoolSetting setting)
{
    switch (setting) {
    case AUTO_MARGINS:
        return autoMargin;
    case BLEED_ON:
        return bleedOn;
    case BEST_FIT:
        return bestFit;
    default:
        return m_bools[setting];
    }
}

int32_t& DocPrintInfo::Slot(IntSetting setting)
{
    return setting == BLEED_DISTANCE ? bleed : m_ints[setting];
}

bool DocPrintInfo::Get(BoolSetting setting) const
{
    return const_cast<DocPrintInfo*>(this)->Slot(setting);
}

int DocPrintInfo::Get(IntSetting setting) const
{
    return const_cast<DocPrintInfo*>(this)->Slot(setting);
}

void DocPrintInfo::ReInit()
{
    static_cast<OrvelGDI::CDocPrintInfoBase&>(*this) = OrvelGDI::CDocPrintInfoBase();
    const PrintDefaults& d = GetPrintDefaults();
    for (int i = 0; i < BOOL_COUNT; ++i)
        Slot(BoolSetting(i)) = d.bools[i];
    for (int i = 0; i < INT_COUNT; ++i)
        Slot(IntSetting(i)) = d.ints[i];
    m_paperType = d.paper;
    ReadAppSettings();
}

void DocPrintInfo::ReadAppSettings()
{
    for (int i = 0; i < BOOL_COUNT; ++i) {
        bool& value = Slot(BoolSetting(i));
        value = GetAppSettingBool(kBools[i].key, value);
    }
    for (int i = 0; i < INT_COUNT; ++i) {
        int32_t& value = Slot(IntSetting(i));
        value = GetAppSettingInt(kInts[i].key, value);
    }
    m_paperType = GetAppSettingString(kSepsPaperKey, m_paperType);
}

void DocPrintInfo::OnPageModelChanged(int)
{
    ReInit();
}

void DocPrintInfo::Set(BoolSetting setting, bool value)
{
    Slot(setting) = value;
    if (setting != BEST_FIT)
        SetAppSetting(kBools[setting].key, value);
}

void DocPrintInfo::Set(IntSetting setting, int value)
{
    Slot(setting) = value;
    SetAppSetting(kInts[setting].key, value);
}

void DocPrintInfo::SetPaperType(const std::wstring& paper)
{
    m_paperType = paper;
    SetAppSettingString(kSepsPaperKey, paper);
}

PageMarkOptions DocPrintInfo::GetPageMarks() const
{
    PageMarkOptions marks;
    marks.regMarks = Get(REG_MARKS);
    marks.regMarksNegative = Get(REG_MARKS_NEGATIVE);
    marks.colourBar = Get(COLOUR_BAR);
    marks.shadeBar = Get(SHADE_BAR);
    return marks;
}

void DocPrintInfo::SetMargins(bool automatic, const CRect& pageMargins)
{
    margins = pageMargins;
    Set(AUTO_MARGINS, automatic);
}

void DocPrintInfo::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    for (int i = 0; i < BOOL_COUNT; ++i)
        OCFF::Serialize(ar, Slot(BoolSetting(i)));
    for (int i = 0; i < INT_COUNT; ++i)
        OCFF::Serialize(ar, Slot(IntSetting(i)));
    OCFF::Serialize(ar, m_paperType);
    for (int32_t* n : {&margins.left, &margins.top, &margins.right, &margins.bottom, &gapX, &gapY, &tileOverlap})
        OCFF::Serialize(ar, *n);
    for (int* n : {&printOverMode, &printOverride, &insertedBlanks})
        OCFF::SerializeAsDWord(ar, *n);
    OCFF::Serialize(ar, workAndTurn);
}

namespace {

struct PrintIntField {
    const wchar_t* key;
    int* value;
};

} // namespace

bool DocPrintInfo::GetProperties(IClassProperty* bag) const
{
    const PrintDefaults& d = GetPrintDefaults();
    for (int i = 0; i < BOOL_COUNT; ++i)
        PropWriteBool(bag, kBools[i].property, Get(BoolSetting(i)), d.bools[i]);
    for (int i = 0; i < INT_COUNT; ++i)
        PropWriteInt(bag, kInts[i].property, Get(IntSetting(i)), d.ints[i]);
    if (m_paperType != d.paper || bag->GetSaveDefaults())
        bag->AddAttribute(L"PaperType", CVariant(m_paperType));
    WriteRectProperty(bag, L"Margins", margins, CRect());
    for (const auto& [key, value] : {std::pair{L"PrintMode", printOverMode}, std::pair{L"PrintOverride", printOverride},
                                     std::pair{L"InsertedBlanks", insertedBlanks}})
        PropWriteInt(bag, key, value, 0);
    PropWriteInt(bag, L"GapX", gapX, 0);
    PropWriteInt(bag, L"GapY", gapY, 0);
    PropWriteInt(bag, L"TileOverlap", tileOverlap, 0);
    PropWriteBool(bag, L"WorkAndTurn", workAndTurn, false);
    return true;
}

bool DocPrintInfo::SetProperties(IClassProperty* bag)
{
    // A stored document's settings are its own: a key left out because it
    // held the default reads as the default, not as the user's last choice.
    const PrintDefaults& d = GetPrintDefaults();
    for (int i = 0; i < BOOL_COUNT; ++i)
        if (!ReadPropertyBool(bag, kBools[i].property, Slot(BoolSetting(i))))
            Slot(BoolSetting(i)) = d.bools[i];
    for (int i = 0; i < INT_COUNT; ++i)
        if (!ReadPropertyInt(bag, kInts[i].property, Slot(IntSetting(i))))
            Slot(IntSetting(i)) = d.ints[i];
    if (!PropReadString(bag, L"PaperType", m_paperType))
        m_paperType = d.paper;
    if (!ReadRectProperty(bag, L"Margins", margins))
        margins = CRect();
    for (const PrintIntField& f : {PrintIntField{L"PrintMode", &printOverMode}, PrintIntField{L"PrintOverride", &printOverride},
                              PrintIntField{L"InsertedBlanks", &insertedBlanks}})
        if (!ReadPropertyInt(bag, f.key, *f.value))
            *f.value = 0;
    for (const auto& [key, value] : {std::pair{L"GapX", &gapX}, std::pair{L"GapY", &gapY},
                                     std::pair{L"TileOverlap", &tileOverlap}})
        if (!ReadPropertyInt(bag, key, *value))
            *value = 0;
    if (!ReadPropertyBool(bag, L"WorkAndTurn", workAndTurn))
        workAndTurn = false;
    return true;
}
