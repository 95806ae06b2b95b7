#include "document/records/PublishPDFSettings.h"

#include "document/core/KendrelDoc.h"
#include "document/records/CountedList.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IClassProperty.h"

VT_IMPLEMENT_SERIAL(PublishPDFSettings, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kNameString = 25155;
constexpr int kSlideshowNameString = 25159;

const wchar_t* const kImageKeys[PublishPDFValues::IMAGE_KIND_COUNT] = {L"ColourImages", L"GreyImages", L"MonoImages"};

struct PdfBoolField {
    const wchar_t* key;
    bool PublishPDFValues::*field;
};
// The flags, in their stored order.
constexpr PdfBoolField kBoolFields[] = {
    {L"Slideshow", &PublishPDFValues::slideshow},
    {L"UserPasswordOn", &PublishPDFValues::userPasswordOn},
    {L"MasterPasswordOn", &PublishPDFValues::masterPasswordOn},
    {L"NoPrint", &PublishPDFValues::noPrint},
    {L"NoModify", &PublishPDFValues::noModify},
    {L"NoCopy", &PublishPDFValues::noCopy},
    {L"NoAnnotations", &PublishPDFValues::noAnnotations},
    {L"Linearise", &PublishPDFValues::linearise},
    {L"SubsetFonts", &PublishPDFValues::subsetFonts},
    {L"FitPage", &PublishPDFValues::fitPage},
    {L"FitWidth", &PublishPDFValues::fitWidth},
    {L"AskAboutProblems", &PublishPDFValues::askAboutProblems},
    {L"IncludeNonPrintingLayers", &PublishPDFValues::includeNonPrintingLayers},
    {L"IncludeHiddenLayers", &PublishPDFValues::includeHiddenLayers},
    {L"OpenAfterPublishing", &PublishPDFValues::openAfterPublishing},
};

struct PdfIntField {
    const wchar_t* key;
    int32_t PublishPDFValues::*field;
};
constexpr PdfIntField kIntFields[] = {
    {L"Unit", &PublishPDFValues::unit},
    {L"Level", &PublishPDFValues::level},
    {L"OpenMode", &PublishPDFValues::openMode},
    {L"DefaultTransition", &PublishPDFValues::defaultTransition},
    {L"SubsetLimit", &PublishPDFValues::subsetLimit},
    {L"LineArtResolution", &PublishPDFValues::lineArtResolution},
    {L"PictureThreshold", &PublishPDFValues::pictureThreshold},
};

struct ImageField {
    const wchar_t* key;
    int32_t PublishPDFValues::ImageGroup::*field;
};
constexpr ImageField kImageFields[] = {
    {L"Sampling", &PublishPDFValues::ImageGroup::sampling},
    {L"Quality", &PublishPDFValues::ImageGroup::quality},
    {L"Compression", &PublishPDFValues::ImageGroup::compression},
    {L"Resolution", &PublishPDFValues::ImageGroup::resolution},
};

const PublishPDFValues& Defaults()
{
    static const PublishPDFValues values;
    return values;
}

std::wstring NameOf(bool slideshow)
{
    return OCResString(slideshow ? kSlideshowNameString : kNameString).AsCString();
}

// Passwords are never stored: settings read from a record hold none, not
// even those the object held before.
void ForgetPasswords(PublishPDFValues& values)
{
    values.userPassword.clear();
    values.masterPassword.clear();
}

} // namespace

PublishPDFSettings::PublishPDFSettings() : PublishPDFSettings(NameOf(false), 0, false) {}

PublishPDFSettings::PublishPDFSettings(std::wstring settingsName, int settingsUnit, bool isSlideshow)
{
    name = std::move(settingsName);
    unit = settingsUnit;
    slideshow = isSlideshow;
}

PublishPDFSettings* PublishPDFSettings::Of(const KendrelDoc& document, bool slideshow)
{
    return dynamic_cast<PublishPDFSettings*>(document.GetKeyedObject(slideshow ? kSlideshowKey : kKey));
}

void PublishPDFSettings::ResetToDefaults()
{
    PublishPDFValues fresh;
    fresh.name = name;
    fresh.unit = unit;
    fresh.slideshow = slideshow;
    static_cast<PublishPDFValues&>(*this) = fresh;
}

void PublishPDFSettings::OnAttached(KendrelDoc& document, const std::wstring& key, bool made)
{
    if (!made)
        return;
    slideshow = key == kSlideshowKey;
    name = NameOf(slideshow);
    unit = document.GetUnits();
}

void PublishPDFSettings::OnPageModelChanged(int /*pageCount*/)
{
    ResetToDefaults();
}

std::wstring PublishPDFSettings::GetLevelText() const
{
    switch (level) {
    case PDF_13:
        return L"1.3";
    case PDF_14:
        return L"1.4";
    case PDF_15:
        return L"1.5";
    case PDF_17:
        return L"1.7";
    case PDF_X1:
        return L"PDF/X-1:2001";
    case PDF_X1A:
        return L"PDF/X-1a:2001";
    default:
        return {};
    }
}

void PublishPDFSettings::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    OCFF::Serialize(ar, name);
    for (const PdfBoolField& f : kBoolFields)
        OCFF::Serialize(ar, this->*f.field);
    for (const PdfIntField& f : kIntFields)
        OCFF::Serialize(ar, this->*f.field);
    OCFF::Serialize(ar, defaultDuration);
    for (ImageGroup& group : images)
        for (const ImageField& f : kImageFields)
            OCFF::Serialize(ar, group.*f.field);
    SerializeInt32List(ar, pages);
    if (ar.IsLoading())
        ForgetPasswords(*this);
    OCFF::Serialize(ar, outputPath);
}

bool PublishPDFSettings::GetProperties(IClassProperty* bag) const
{
    const PublishPDFValues& d = Defaults();
    // Written always: the two settings of a document differ by name.
    bag->AddAttribute(L"Name", CVariant(name));
    for (const PdfBoolField& f : kBoolFields)
        PropWriteBool(bag, f.key, this->*f.field, d.*f.field);
    for (const PdfIntField& f : kIntFields)
        PropWriteInt(bag, f.key, this->*f.field, d.*f.field);
    if (defaultDuration != d.defaultDuration || bag->GetSaveDefaults())
        bag->AddAttribute(L"DefaultDuration", CVariant(static_cast<double>(defaultDuration)));
    for (int kind = 0; kind < IMAGE_KIND_COUNT; ++kind) {
        const ImageGroup& group = images[static_cast<size_t>(kind)];
        if (group == d.images[static_cast<size_t>(kind)] && !bag->GetSaveDefaults())
            continue;
        IClassProperty* child = bag->AddProperty(kImageKeys[kind]);
        for (const ImageField& f : kImageFields)
            child->AddAttribute(f.key, CVariant(group.*f.field));
    }
    PropWriteNumberList(bag, L"Pages", pages);
    PropWriteString(bag, L"OutputPath", outputPath);
    return true;
}

bool PublishPDFSettings::SetProperties(IClassProperty* bag)
{
    // A key left out held the default, whatever this object held before.
    const PublishPDFValues& d = Defaults();
    static_cast<PublishPDFValues&>(*this) = d;
    for (const PdfBoolField& f : kBoolFields)
        if (!ReadPropertyBool(bag, f.key, this->*f.field))
            this->*f.field = d.*f.field;
    if (!PropReadString(bag, L"Name", name))
        name = NameOf(slideshow);
    for (const PdfIntField& f : kIntFields)
        if (!ReadPropertyInt(bag, f.key, this->*f.field))
            this->*f.field = d.*f.field;
    CVariant value;
    defaultDuration = bag->GetAttribute(L"DefaultDuration", value) ? static_cast<float>(value.ToDouble()) : 0.0f;
    for (int kind = 0; kind < IMAGE_KIND_COUNT; ++kind) {
        ImageGroup& group = images[static_cast<size_t>(kind)];
        group = d.images[static_cast<size_t>(kind)];
        if (IClassProperty* child = bag->GetChild(kImageKeys[kind]))
            for (const ImageField& f : kImageFields)
                ReadPropertyInt(child, f.key, group.*f.field);
    }
    PropReadNumberList(bag, L"Pages", pages);
    PropReadStringOrEmpty(bag, L"OutputPath", outputPath);
    return true;
}
