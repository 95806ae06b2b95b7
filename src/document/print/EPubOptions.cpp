#include "document/print/EPubOptions.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCCryptoID.h"
#include "platform/story/CTocAtts.h"
#include "text/StoryRoot.h"

#include <algorithm>

namespace EPub {

// Stored by a name that says what it is, not by the bare class name.
const CRuntimeClass Options::classOptions = {"EPubOptions", VERSIONABLE_SCHEMA | 1, &Options::CreateObject,
                                             RUNTIME_CLASS(CObject)};

const CRuntimeClass* Options::GetRuntimeClass() const
{
    return &classOptions;
}

std::unique_ptr<CObject> Options::CreateObject()
{
    return std::make_unique<Options>();
}

namespace {

const wchar_t* const kKey = L"ePubOptions";

// The braced, hyphenated form of a uuid's 32 digits.
std::wstring GuidText(const std::wstring& digits)
{
    if (digits.size() != 32)
        return digits;
    return L"{" + digits.substr(0, 8) + L"-" + digits.substr(8, 4) + L"-" + digits.substr(12, 4) + L"-" +
           digits.substr(16, 4) + L"-" + digits.substr(20) + L"}";
}

bool Contains(const std::vector<std::wstring>& list, const std::wstring& style)
{
    return std::find(list.begin(), list.end(), style) != list.end();
}

// Plain numbers and GUIDs are always written, as flags are; a missing one
// reads as 0 or empty when the bag applies defaults.
template <class T>
void WriteAlways(IClassProperty* bag, const wchar_t* key, const T& value)
{
    bag->AddAttribute(key, CVariant(value));
}

} // namespace

Options::Options() : uuid(OCCryptoID::GenerateId().AsString()), ident(GuidText(uuid)) {}

void Options::Copy(const Options& o)
{
    if (&o == this)
        return;
    language = o.language;
    rights = o.rights;
    uuid = o.uuid;
    ident = o.ident;
    source = o.source;
    publisher = o.publisher;
    title = o.title;
    subject = o.subject;
    author = o.author;
    cover = o.cover;
    resolution = o.resolution;
    listsAsText = o.listsAsText;
    numListsAsText = o.numListsAsText;
    showDocument = o.showDocument;
    tableHandling = o.tableHandling;
    imageHandling = o.imageHandling;
    identType = o.identType;
    rasterExportFormat = o.rasterExportFormat;
    paletteType = o.paletteType;
    compression = o.compression;
    embedFonts = o.embedFonts;
    sizingRun = o.sizingRun;
    excludedStyles = o.excludedStyles;
    styleLevels = o.styleLevels;
    chapterStyles = o.chapterStyles;
    bookmarkStyles = o.bookmarkStyles;
}

Options* Options::Of(KendrelDoc& document)
{
    if (auto* held = dynamic_cast<Options*>(document.GetKeyedObject(kKey)))
        return held;
    auto made = std::make_unique<Options>();
    if (auto* root = dynamic_cast<StoryRoot*>(document.GetStoryRoot()))
        if (const Story::CTocAtts* contents = root->GetTocDefinitions().GetCurrent())
            for (const auto& [style, level] : contents->GetStyleMap())
                made->excludedStyles.push_back(style);
    Options* result = made.get();
    return document.SetKeyedObject(kKey, std::move(made)) ? result : nullptr;
}

void Options::Set(KendrelDoc& document, const Options& options)
{
    document.SetKeyedObject(kKey, std::make_unique<Options>(options));
}

bool Options::IsExcluded(const std::wstring& style) const
{
    return Contains(excludedStyles, style);
}

bool Options::IsChapter(const std::wstring& style) const
{
    return Contains(chapterStyles, style);
}

bool Options::IsBookmark(const std::wstring& style) const
{
    return Contains(bookmarkStyles, style);
}

int Options::GetLevel(const std::wstring& style) const
{
    auto it = styleLevels.find(style);
    return it == styleLevels.end() ? 0 : it->second;
}

bool Options::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"Title", title);
    PropWriteString(bag, L"Author", author);
    PropWriteString(bag, L"Subject", subject);
    WriteAlways(bag, L"UUID", uuid);
    PropWriteInt(bag, L"IdentType", identType, 0);
    PropWriteString(bag, L"Ident", ident);
    PropWriteString(bag, L"Rights", rights);
    PropWriteString(bag, L"Source", source);
    PropWriteString(bag, L"Publisher", publisher);
    PropWriteInt(bag, L"TableHandling", tableHandling, 1);
    WriteAlways(bag, L"Resolution", resolution);
    PropWriteInt(bag, L"ImageHandling", imageHandling, 0);
    WriteAlways(bag, L"RasterExportFormat", rasterExportFormat);
    PropWriteBoolAlways(bag, L"ListsAsText", listsAsText);
    PropWriteInt(bag, L"PaletteType", paletteType, 1);
    WriteAlways(bag, L"Compression", compression);
    PropWriteBoolAlways(bag, L"NumListsAsText", numListsAsText);
    PropWriteBoolAlways(bag, L"EmbedFonts", embedFonts);
    PropWriteBoolAlways(bag, L"ShowDocument", showDocument);
    PropWriteString(bag, L"Cover", cover);
    PropWriteStringList(bag, L"ExcludedStyles", excludedStyles);
    PropWriteStringList(bag, L"ChapterStyles", chapterStyles);
    PropWriteStringList(bag, L"BookmarkStyles", bookmarkStyles);
    if (!styleLevels.empty() || bag->GetSaveDefaults()) {
        IClassProperty* levels = bag->AddProperty(L"StyleLevels");
        for (const auto& [style, level] : styleLevels) {
            IClassProperty* item = levels->AddProperty(IClassProperty::ITEM_TAG);
            item->AddAttribute(IClassProperty::FIRST_TAG, CVariant(style));
            item->AddAttribute(IClassProperty::SECOND_TAG, CVariant(level));
        }
    }
    return true;
}

bool Options::SetProperties(IClassProperty* bag)
{
    PropReadStringOrEmpty(bag, L"Title", title);
    PropReadStringOrEmpty(bag, L"Author", author);
    PropReadStringOrEmpty(bag, L"Subject", subject);
    PropReadStringOrEmpty(bag, L"UUID", uuid);
    PropReadInt(bag, L"IdentType", identType, 0);
    PropReadStringOrEmpty(bag, L"Ident", ident);
    PropReadStringOrEmpty(bag, L"Rights", rights);
    PropReadStringOrEmpty(bag, L"Source", source);
    PropReadStringOrEmpty(bag, L"Publisher", publisher);
    // Stored against 1 while a new record holds 0: a record without the key
    // held 1.
    if (!ReadPropertyInt(bag, L"TableHandling", tableHandling))
        tableHandling = 1;
    PropReadInt(bag, L"Resolution", resolution, 0);
    PropReadInt(bag, L"ImageHandling", imageHandling, 0);
    PropReadStringOrEmpty(bag, L"RasterExportFormat", rasterExportFormat);
    PropReadBool(bag, L"ListsAsText", listsAsText, false);
    PropReadInt(bag, L"PaletteType", paletteType, 1);
    PropReadInt(bag, L"Compression", compression, 0);
    PropReadBool(bag, L"NumListsAsText", numListsAsText, false);
    PropReadBool(bag, L"EmbedFonts", embedFonts, false);
    PropReadBool(bag, L"ShowDocument", showDocument, false);
    PropReadStringOrEmpty(bag, L"Cover", cover);
    PropReadStringList(bag, L"ExcludedStyles", excludedStyles);
    PropReadStringList(bag, L"ChapterStyles", chapterStyles);
    PropReadStringList(bag, L"BookmarkStyles", bookmarkStyles);
    styleLevels.clear();
    if (IClassProperty* levels = bag->GetChild(L"StyleLevels"))
        for (IClassProperty* item : levels->GetChildren(IClassProperty::ITEM_TAG)) {
            std::wstring style;
            int32_t level = 0;
            if (PropReadString(item, IClassProperty::FIRST_TAG, style) &&
                ReadPropertyInt(item, IClassProperty::SECOND_TAG, level))
                styleLevels[style] = level;
        }
    return true;
}

} // namespace EPub
