// KendrelDoc: the site-wide objects whose classes live above this library,
// kept by their keys in the document bag.
#include "document/core/KendrelDoc.h"

#include "document/core/IBookmarkTree.h"
#include "document/core/IKeyedRecord.h"
#include "document/core/ISiteResourceEntry.h"
#include "document/core/IndexAttsProperties.h"
#include "document/core/SeeAlsoAttsProperties.h"
#include "document/core/IPDFPageSettings.h"
#include "document/core/IPageModelListener.h"
#include "document/core/ISiteColourDefaults.h"
#include "document/core/ISiteColours.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/common/props/IPropSession.h"
#include "platform/kernel/CRefCount.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

// Written with their class names, in this order; omitted when absent.
// The current scheme before the site colours: their scheme colours store it
// only as a reference to where it was written first.
const wchar_t* const kTaggedKeys[] = {L"CurrentScheme",     L"DocColours",      L"DocumentJavaScript",
                                      L"BookmarkManager",   L"WebPictureOptions", L"WebRootDir",
                                      L"WebGeneratedDir",   L"WebScriptsDir",   L"FavIcon",
                                      L"LightBox",          L"DatePicker",      L"SiteValidationInfo",
                                      L"IndexAtts",         L"SeeAlso"};
// The colours of the hosted web resources, written with their class names
// only while the site overrides those colours.
const wchar_t* const kOverrideColourKeys[] = {L"OvwColourText1", L"OvwColourText2", L"OvwColourText3",
                                              L"OvwColourHyperlink"};
// Written always, as the object's own properties: the reader knows the class.
struct PlainChild {
    const wchar_t* key;
    const char* className;
};
const PlainChild kPlainChildren[] = {{L"ColourTable", "DocFillTableSolid"},
                                     {L"SitemapOutputFile", "WebOutputFile"},
                                     {L"CurrentDocPrintInfo", "DocPrintInfo"},
                                     {L"PublishPDFSettings", "PublishPDFSettings"},
                                     {L"PublishPDFSlideshowSettings", "PublishPDFSettings"},
                                     {L"PDFPageSettings", "PDFPageSettings"},
                                     {L"SpellChecker", "SpellChecker"},
                                     {L"TableFormats", "TableFormats"}};
// Written as their own properties only when the document has them; the
// reader makes the class when the key is there.
const PlainChild kOptionalChildren[] = {{L"ePubOptions", "EPubOptions"},
                                        {L"HyperlinkTreeStore", "HyperlinkTreeStore"},
                                        {L"WebPopupMenuOptionStore", "WebPopupMenuOptionStore"},
                                        {L"NavBarAppearanceOptionStore", "NavBarAppearanceOptionStore"}};
// Class-tagged records every site has: made with a new document, and with
// their defaults when a file lacks them.
const PlainChild kTaggedWithDefaults[] = {{L"LightBox", "WebLightBoxSiteInfo"},
                                          {L"DatePicker", "WebDatePickerSiteInfo"}};
// Class-tagged records made on first request, by the class of the key.
const PlainChild kTaggedOnRequest[] = {{L"DocumentJavaScript", "DocumentJavaScript"},
                                       {L"BookmarkManager", "BookmarkManager"},
                                       {L"SiteValidationInfo", "SiteValidationInfo"}};
// Of those, the ones every document holds from the start (when their
// classes are registered): the palette, and the PDF settings with the
// pages' slides, which follow page insertions from the first one.
const wchar_t* const kMadeWithDocument[] = {L"ColourTable", L"PublishPDFSettings", L"PublishPDFSlideshowSettings",
                                            L"PDFPageSettings", L"SpellChecker"};
// Tagged records every document starts with when their classes are
// registered (a file that stores one replaces it): the site's folder tree.
// How its lightboxes and date pickers look comes with the defaults above.
const PlainChild kTaggedMadeWithDocument[] = {{L"WebRootDir", "WebSiteDirectory"}};
const wchar_t* const kSchemeTableFork = L"schemetable";
const wchar_t* const kCurrentSchemeKey = L"CurrentScheme";
const wchar_t* const kSiteColoursKey = L"DocColours";
const wchar_t* const kStyleSheetFork = L"stylesheet";
const wchar_t* const kObjectStyleSheetKey = L"ObjectStyleSheet";
const wchar_t* const kRSSFork = L"RSS";
const wchar_t* const kSiteResourcesKey = L"SiteResourceList";
// Where older documents kept the feeds, read only.
const wchar_t* const kLegacyRSSKey = L"RSSFeeds";

bool IsTaggedKey(const std::wstring& key)
{
    return std::find(std::begin(kTaggedKeys), std::end(kTaggedKeys), key) != std::end(kTaggedKeys) ||
           std::find(std::begin(kOverrideColourKeys), std::end(kOverrideColourKeys), key) !=
               std::end(kOverrideColourKeys);
}

template <size_t N>
const PlainChild* FindIn(const PlainChild (&table)[N], const std::wstring& key)
{
    for (const PlainChild& child : table)
        if (key == child.key)
            return &child;
    return nullptr;
}

const PlainChild* FindPlainChild(const std::wstring& key)
{
    if (const PlainChild* child = FindIn(kPlainChildren, key))
        return child;
    return FindIn(kOptionalChildren, key);
}

// The class a tagged key's record is made with, when the document makes it.
const PlainChild* FindMadeTagged(const std::wstring& key)
{
    if (const PlainChild* made = FindIn(kTaggedWithDefaults, key))
        return made;
    return FindIn(kTaggedOnRequest, key);
}

std::unique_ptr<CObject> ReadTagged(IClassProperty* node)
{
    IPropHandler* handler = nullptr;
    int error = 0;
    // A stored object the program cannot read would be lost on the next
    // save: the document is refused instead.
    if (!ReadPropertyObject(node, nullptr, handler, nullptr, error))
        throw CArchiveException(CArchiveException::badClass);
    auto* object = dynamic_cast<CObject*>(handler);
    if (!object) {
        delete handler;
        throw CArchiveException(CArchiveException::badClass);
    }
    return std::unique_ptr<CObject>(object);
}

std::atomic<ISiteColourDefaults*> g_siteColourDefaults{nullptr};

// Older files could tie the hosted resources' colours to the scheme instead
// of storing them: text 1 to 3 and the link took slots 0, 1, 2 and 9. True
// when the file did so and the colours were made.
bool ReadSchemeMatchedOverride(KendrelDoc& document, IClassProperty* bag)
{
    bool matched = false;
    PropReadBool(bag, L"OvwSchemeMatch", matched, false);
    ISiteColourDefaults* defaults = g_siteColourDefaults;
    CObject* scheme = document.GetKeyedObject(kCurrentSchemeKey);
    if (!matched || !defaults || !scheme)
        return false;
    const int slots[] = {0, 1, 2, 9};
    for (size_t i = 0; i < std::size(kOverrideColourKeys); ++i)
        document.SetKeyedObject(kOverrideColourKeys[i], defaults->MakeSchemeColour(slots[i], *scheme));
    document.GetSiteSettings().ovwColourOverride = true;
    return true;
}

} // namespace

void KendrelDoc::SetSiteColourDefaults(ISiteColourDefaults* defaults)
{
    g_siteColourDefaults = defaults;
}

void KendrelDoc::MakeSiteColours()
{
    ISiteColourDefaults* defaults = g_siteColourDefaults;
    std::unique_ptr<CObject> scheme = defaults ? defaults->MakeSiteScheme() : nullptr;
    if (!scheme)
        return;
    std::unique_ptr<CObject> colours = defaults->MakeSiteColours(*scheme);
    SetKeyedObject(kCurrentSchemeKey, std::move(scheme));
    SetKeyedObject(kSiteColoursKey, std::move(colours));
}

std::unique_ptr<CObject> KendrelDoc::MakeKeyedRecord(const std::wstring& key)
{
    const PlainChild* child = FindPlainChild(key);
    if (!child)
        child = FindMadeTagged(key);
    std::unique_ptr<CObject> made = child ? CRuntimeClass::CreateObject(std::string_view(child->className)) : nullptr;
    if (auto* record = dynamic_cast<IKeyedRecord*>(made.get()))
        record->OnAttached(*this, key, true);
    return made;
}

void KendrelDoc::MakeDocumentRecords()
{
    for (const wchar_t* key : kMadeWithDocument)
        if (std::unique_ptr<CObject> made = MakeKeyedRecord(key))
            m_keyedObjects[key] = HoldSharedObject(std::move(made));
    MakeTaggedDefaults();
    for (const PlainChild& child : kTaggedMadeWithDocument) {
        std::unique_ptr<CObject> made = CRuntimeClass::CreateObject(std::string_view(child.className));
        if (!dynamic_cast<IPropHandler*>(made.get()))
            continue;
        if (auto* record = dynamic_cast<IKeyedRecord*>(made.get()))
            record->OnAttached(*this, child.key, true);
        m_keyedObjects[child.key] = HoldSharedObject(std::move(made));
    }
    MakeSiteColours();
    SetSpellChecker();
}

void KendrelDoc::MakeTaggedDefaults()
{
    for (const PlainChild& record : kTaggedWithDefaults)
        if (!GetKeyedObject(record.key))
            if (std::unique_ptr<CObject> made = MakeKeyedRecord(record.key))
                m_keyedObjects[record.key] = HoldSharedObject(std::move(made));
}

CObject* KendrelDoc::EnsureKeyedObject(const std::wstring& key)
{
    if (CObject* held = GetKeyedObject(key))
        return held;
    std::unique_ptr<CObject> made = MakeKeyedRecord(key);
    if (!made || !AcceptsKeyedObject(key, made.get()))
        return nullptr;
    CObject* result = made.get();
    m_keyedObjects[key] = HoldSharedObject(std::move(made));
    SetSpellChecker();
    return result;
}

namespace {

template <class Holder>
Holder& EnsureHolder(KendrelDoc& document, const wchar_t* key)
{
    if (auto* held = dynamic_cast<Holder*>(document.GetKeyedObject(key)))
        return *held;
    auto made = std::make_unique<Holder>();
    Holder& result = *made;
    document.SetKeyedObject(key, std::move(made));
    return result;
}

} // namespace

Story::CIndexAtts& KendrelDoc::GetIndexAtts()
{
    return EnsureHolder<IndexAttsProperties>(*this, L"IndexAtts").Get();
}

Story::CSeeAlsoAtts& KendrelDoc::GetSeeAlsoAtts()
{
    return EnsureHolder<SeeAlsoAttsProperties>(*this, L"SeeAlso").Get();
}

void KendrelDoc::SetSeeAlsoAtts(const Kernel::CPtr<Story::CSeeAlsoAtts>& atts)
{
    EnsureHolder<SeeAlsoAttsProperties>(*this, L"SeeAlso").Set(atts);
}

void KendrelDoc::EnumerateBookmarks(
    const std::function<void(const CObject& link, const std::wstring& name)>& visit) const
{
    if (const auto* tree = dynamic_cast<const IBookmarkTree*>(GetKeyedObject(L"BookmarkManager")); tree && visit)
        tree->EnumerateBookmarks(visit);
}

void KendrelDoc::NotifyPageModelListeners(IClassProperty* readFrom)
{
    const int pages = GetPageCount();
    for (auto& [key, object] : m_keyedObjects)
        if (auto* listener = dynamic_cast<IPageModelListener*>(object.get()))
            if (!readFrom || !readFrom->GetChild(key))
                listener->OnPageModelChanged(pages);
}

IPDFPageSettings* KendrelDoc::GetPDFPageSettings() const
{
    return dynamic_cast<IPDFPageSettings*>(GetKeyedObject(L"PDFPageSettings"));
}

CObject* KendrelDoc::GetPDFSettings() const
{
    return GetKeyedObject(L"PublishPDFSettings");
}

CObject* KendrelDoc::GetScheme(int index) const
{
    return index >= 0 && index < GetSchemeCount() ? m_schemeTable[static_cast<size_t>(index)].get() : nullptr;
}

bool KendrelDoc::AddScheme(std::unique_ptr<CObject> scheme)
{
    if (!dynamic_cast<IPropHandler*>(scheme.get()))
        return false;
    m_schemeTable.push_back(HoldSharedObject(std::move(scheme)));
    return true;
}

bool KendrelDoc::AddSiteResource(std::unique_ptr<CObject> pair)
{
    if (!dynamic_cast<IPropHandler*>(pair.get()))
        return false;
    m_siteResources.push_back(HoldSharedObject(std::move(pair)));
    return true;
}

bool KendrelDoc::RemoveSiteResource(const CObject* pair)
{
    auto it = std::find_if(m_siteResources.begin(), m_siteResources.end(),
                           [&](const std::shared_ptr<CObject>& held) { return held.get() == pair; });
    if (it == m_siteResources.end())
        return false;
    m_siteResources.erase(it);
    return true;
}

bool KendrelDoc::RemoveScheme(int index)
{
    if (index < 0 || index >= GetSchemeCount())
        return false;
    m_schemeTable.erase(m_schemeTable.begin() + index);
    return true;
}

CObject* KendrelDoc::GetKeyedObject(const std::wstring& key) const
{
    auto it = m_keyedObjects.find(key);
    return it == m_keyedObjects.end() ? nullptr : it->second.get();
}

bool KendrelDoc::AcceptsKeyedObject(const std::wstring& key, const CObject* object)
{
    if (IsTaggedKey(key))
        return !object || dynamic_cast<const IPropHandler*>(object);
    if (const PlainChild* child = FindPlainChild(key))
        return !object || (object->GetRuntimeClass() && object->GetRuntimeClass()->IsDerivedFrom(
                                                            CRuntimeClass::FromName(std::string_view(child->className))));
    return false;
}

bool KendrelDoc::SetKeyedObject(const std::wstring& key, std::unique_ptr<CObject> object)
{
    if (!AcceptsKeyedObject(key, object.get()))
        return false;
    ExchangeKeyedObject(key, object ? HoldSharedObject(std::move(object)) : nullptr);
    return true;
}

std::shared_ptr<CObject> KendrelDoc::ExchangeKeyedObject(const std::wstring& key, std::shared_ptr<CObject> object)
{
    if (!AcceptsKeyedObject(key, object.get()))
        return object;
    std::shared_ptr<CObject> held;
    if (auto it = m_keyedObjects.find(key); it != m_keyedObjects.end()) {
        held = std::move(it->second);
        m_keyedObjects.erase(it);
    }
    if (object)
        m_keyedObjects[key] = std::move(object);
    SetSpellChecker();
    return held;
}

void KendrelDoc::WriteKeyedObjects(IClassProperty* bag)
{
    std::vector<const IPropHandler*> schemes;
    for (const auto& scheme : m_schemeTable)
        schemes.push_back(dynamic_cast<const IPropHandler*>(scheme.get()));
    WritePropertyObjectList(bag->GetSession()->GetFork(kSchemeTableFork, true), nullptr, schemes.begin(),
                            schemes.end());
    for (const wchar_t* key : kTaggedKeys)
        WritePropertyObject(bag, key, dynamic_cast<const IPropHandler*>(GetKeyedObject(key)));
    if (m_site.ovwColourOverride)
        for (const wchar_t* key : kOverrideColourKeys)
            WritePropertyObject(bag, key, dynamic_cast<const IPropHandler*>(GetKeyedObject(key)));
    // Omitted when the document has no sheet of its own.
    if (const auto* sheet = dynamic_cast<const IPropHandler*>(m_objectStyleSheet.get()))
        WritePropertyObject(bag->GetSession()->GetFork(kStyleSheetFork, true), kObjectStyleSheetKey, sheet);
    if (!m_schemeColourNames.empty())
        PropWriteStringList(bag, L"SchemeColourNames", m_schemeColourNames);
    std::vector<const IPropHandler*> resources;
    for (const auto& pair : m_siteResources)
        resources.push_back(dynamic_cast<const IPropHandler*>(pair.get()));
    WritePropertyObjectList(bag, kSiteResourcesKey, resources.begin(), resources.end());
    for (const PlainChild& child : kOptionalChildren)
        if (const auto* held = dynamic_cast<const IPropHandler*>(GetKeyedObject(child.key)))
            PutChildProperties(bag, child.key, *held);
    for (const PlainChild& child : kPlainChildren) {
        const auto* held = dynamic_cast<const IPropHandler*>(GetKeyedObject(child.key));
        if (held) {
            PutChildProperties(bag, child.key, *held);
            continue;
        }
        // Always written: an absent object is written with its defaults.
        std::unique_ptr<CObject> fresh = MakeKeyedRecord(child.key);
        if (const auto* handler = dynamic_cast<const IPropHandler*>(fresh.get()))
            PutChildProperties(bag, child.key, *handler);
    }
}

void KendrelDoc::ReadKeyedObjects(IClassProperty* bag)
{
    if (IClassProperty* fork = bag->GetSession()->GetFork(kSchemeTableFork, false)) {
        for (IClassProperty* item : fork->GetChildren(IClassProperty::ITEM_TAG))
            if (PropHoldsObject(item))
                m_schemeTable.push_back(HoldSharedObject(ReadTagged(item)));
    }
    const bool coloursStored = PropHoldsObject(bag->GetChild(kSiteColoursKey));
    for (const wchar_t* key : kTaggedKeys) {
        IClassProperty* node = bag->GetChild(key);
        if (!PropHoldsObject(node))
            continue;
        std::unique_ptr<CObject> read = ReadTagged(node);
        if (auto* record = dynamic_cast<IKeyedRecord*>(read.get()))
            record->OnAttached(*this, key, false);
        m_keyedObjects[key] = HoldSharedObject(std::move(read));
    }
    if (!ReadSchemeMatchedOverride(*this, bag) && m_site.ovwColourOverride)
        for (const wchar_t* key : kOverrideColourKeys)
            if (IClassProperty* node = bag->GetChild(key); PropHoldsObject(node))
                m_keyedObjects[key] = HoldSharedObject(ReadTagged(node));
    if (IClassProperty* fork = bag->GetSession()->GetFork(kStyleSheetFork, false)) {
        IClassProperty* node = fork->GetChild(kObjectStyleSheetKey);
        if (PropHoldsObject(node))
            m_objectStyleSheet = ReadTagged(node);
    }
    if (IClassProperty* list = bag->GetChild(kSiteResourcesKey))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG))
            if (PropHoldsObject(item))
                m_siteResources.push_back(HoldSharedObject(ReadTagged(item)));
    // Entries that name nothing to publish (a resource whose file and data
    // were both lost) are dropped.
    std::erase_if(m_siteResources, [](const std::shared_ptr<CObject>& held) {
        const auto* entry = dynamic_cast<const ISiteResourceEntry*>(held.get());
        return entry && entry->IsEmpty();
    });
    if (IClassProperty* node = bag->GetChild(kLegacyRSSKey); PropHoldsObject(node))
        m_rssFeeds = ReadTagged(node);
    PropReadStringList(bag, L"SchemeColourNames", m_schemeColourNames);
    for (const PlainChild& child : kPlainChildren)
        ReadPlainChild(bag, child.key, child.className);
    for (const PlainChild& child : kOptionalChildren)
        ReadPlainChild(bag, child.key, child.className);
    MakeTaggedDefaults();
    AttachSiteColours(coloursStored);
    SetSpellChecker();
}

void KendrelDoc::ReadPlainChild(IClassProperty* bag, const wchar_t* key, const char* className)
{
    {
        IClassProperty* node = bag->GetChild(key);
        if (!node)
            return;
        std::unique_ptr<CObject> object = CRuntimeClass::CreateObject(std::string_view(className));
        auto* handler = dynamic_cast<IPropHandler*>(object.get());
        // Without the class (a program built without the site libraries)
        // the settings cannot be kept: refuse rather than lose them.
        if (!handler || !GetChildProperties(bag, key, *handler))
            throw CArchiveException(CArchiveException::badClass);
        if (auto* record = dynamic_cast<IKeyedRecord*>(object.get()))
            record->OnAttached(*this, key, false);
        m_keyedObjects[key] = HoldSharedObject(std::move(object));
    }
}

void KendrelDoc::AttachSiteColours(bool coloursStored)
{
    CObject* scheme = GetKeyedObject(kCurrentSchemeKey);
    if (!scheme)
        return;
    auto* held = dynamic_cast<ISiteColours*>(GetKeyedObject(kSiteColoursKey));
    if (!coloursStored) {
        // Without stored site colours, an older scheme may carry its own.
        std::unique_ptr<CObject> made = CRuntimeClass::CreateObject(std::string_view("DocColours"));
        auto* colours = dynamic_cast<ISiteColours*>(made.get());
        if (colours && colours->AttachScheme(scheme, true, m_schemeColourNames)) {
            SetKeyedObject(kSiteColoursKey, std::move(made));
            return;
        }
    }
    // Stored ones, or those a new site starts with, follow the scheme read.
    if (held)
        held->AttachScheme(scheme, false, m_schemeColourNames);
}

void KendrelDoc::WriteRSSFork(IPropSession& session) const
{
    if (const auto* feeds = dynamic_cast<const IPropHandler*>(m_rssFeeds.get()))
        feeds->GetProperties(session.GetFork(kRSSFork, true));
}

void KendrelDoc::ReadRSSFork(IPropSession& session)
{
    IClassProperty* fork = session.GetFork(kRSSFork, false);
    if (!fork)
        return;
    std::unique_ptr<CObject> feeds = CRuntimeClass::CreateObject(std::string_view("CRSSFeeds"));
    auto* handler = dynamic_cast<IPropHandler*>(feeds.get());
    // Feeds the program cannot hold would be lost on the next save.
    if (!handler || !handler->SetProperties(fork))
        throw CArchiveException(CArchiveException::badClass);
    m_rssFeeds = std::move(feeds);
}
