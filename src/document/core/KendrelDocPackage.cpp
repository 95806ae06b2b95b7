// KendrelDoc: the package form of a site document, its "document" property
// bag and its "summary" fork.
#include "document/core/IDocumentLoadHook.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/config/OCAttributesMgr.h"

#include "document/core/IDocModel.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/ISpread.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <ctime>

namespace {

const wchar_t* const kModelTypeNames[] = {L"None", L"Single", L"Multiple", L"Folding", L"SpecialFolding", L""};
constexpr int kDefaultModelType = 1;

const wchar_t* const kMasterSpreadsFork = L"masterspreads";
const wchar_t* const kTypedSpreadsFork = L"typedspreads";
const wchar_t* const kThemeGraphicsKey = L"ThemeGraphicMgr";
const wchar_t* const kSpreadsFork = L"spreads";

void WriteSpreadFork(IClassProperty* bag, const wchar_t* name, const SpreadArray& list)
{
    IClassProperty* fork = bag->GetSession()->GetFork(name, true);
    std::vector<const IPropHandler*> items;
    for (int i = 0; i < list.GetSize(); ++i)
        items.push_back(dynamic_cast<const IPropHandler*>(list.GetAt(i)));
    WritePropertyObjectList(fork, nullptr, items.begin(), items.end());
}

void WriteTypeCounts(IClassProperty* bag, const std::map<std::wstring, int>& counts)
{
    if (counts.empty() && !bag->GetSaveDefaults())
        return;
    IClassProperty* list = bag->AddProperty(L"TypeCounts");
    for (const auto& [name, count] : counts) {
        IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
        item->AddProperty(IClassProperty::FIRST_TAG)->AddAttribute(IClassProperty::VALUE_TAG, CVariant(name));
        item->AddProperty(IClassProperty::SECOND_TAG)->AddAttribute(IClassProperty::VALUE_TAG, CVariant(int32_t(count)));
    }
}

void ReadTypeCounts(IClassProperty* bag, std::map<std::wstring, int>& counts)
{
    IClassProperty* list = bag->GetChild(L"TypeCounts");
    if (!list)
        return;
    counts.clear();
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        IClassProperty* first = item->GetChild(IClassProperty::FIRST_TAG);
        IClassProperty* second = item->GetChild(IClassProperty::SECOND_TAG);
        std::wstring name;
        int32_t count = 0;
        if (first && second && PropReadString(first, IClassProperty::VALUE_TAG, name) &&
            ReadPropertyInt(second, IClassProperty::VALUE_TAG, count) && !name.empty() && count >= 0)
            counts[name] = count;
    }
}

void WriteSummaryInfo(IClassProperty* node, const OCFFSummaryInfo& info)
{
    PropWriteString(node, L"Title", info.title);
    PropWriteString(node, L"Subject", info.subject);
    PropWriteString(node, L"Author", info.author);
    PropWriteString(node, L"Keywords", info.keywords);
    PropWriteString(node, L"Comments", info.comments);
    PropWriteString(node, L"Template", info.templateName);
    PropWriteString(node, L"LastAuthor", info.lastAuthor);
    PropWriteString(node, L"AppName", info.appName);
    node->AddAttribute(L"Revision", CVariant(int64_t(info.revision)));
    node->AddAttribute(L"Created", CVariant(int64_t(info.created)));
    node->AddAttribute(L"Modified", CVariant(int64_t(info.modified)));
    node->AddAttribute(L"PageCount", CVariant(int64_t(info.pageCount)));
}

int64_t ReadInt64(IClassProperty* node, const wchar_t* key)
{
    CVariant v;
    return node->GetAttribute(key, v) ? v.ToInt64() : 0;
}

void ReadSummaryInfo(IClassProperty* node, OCFFSummaryInfo& info)
{
    PropReadStringOrEmpty(node, L"Title", info.title);
    PropReadStringOrEmpty(node, L"Subject", info.subject);
    PropReadStringOrEmpty(node, L"Author", info.author);
    PropReadStringOrEmpty(node, L"Keywords", info.keywords);
    PropReadStringOrEmpty(node, L"Comments", info.comments);
    PropReadStringOrEmpty(node, L"Template", info.templateName);
    PropReadStringOrEmpty(node, L"LastAuthor", info.lastAuthor);
    PropReadStringOrEmpty(node, L"AppName", info.appName);
    info.revision = ReadInt64(node, L"Revision");
    info.created = static_cast<std::time_t>(ReadInt64(node, L"Created"));
    info.modified = static_cast<std::time_t>(ReadInt64(node, L"Modified"));
    info.pageCount = ReadInt64(node, L"PageCount");
}

// The package reader's acceptance: this product's files, old files of the
// family and files that name this product as compatible; never a newer
// family file.
bool IsAcceptable(const DocSignature& signature)
{
    return signature.IsValid() && signature.CanOpen() && !signature.IsNewerKendrelFile();
}

} // namespace

namespace {

std::function<bool(KendrelDoc&)>& LightBoxUseTest()
{
    static std::function<bool(KendrelDoc&)> test;
    return test;
}

} // namespace

void KendrelDoc::SetLightBoxUseTest(std::function<bool(KendrelDoc&)> test)
{
    LightBoxUseTest() = std::move(test);
}

namespace {

KendrelDoc::LinkAreaCollector& InstalledLinkAreaCollector()
{
    static KendrelDoc::LinkAreaCollector collector;
    return collector;
}

} // namespace

void KendrelDoc::SetLinkAreaCollector(LinkAreaCollector collector)
{
    InstalledLinkAreaCollector() = std::move(collector);
}

void KendrelDoc::CollectLinkAreas(ILinkAreaSink& sink, CObject* layer)
{
    if (const LinkAreaCollector& collect = InstalledLinkAreaCollector(); collect && layer)
        collect(*this, sink, *layer);
}

bool KendrelDoc::SavePropertyBag(IClassProperty* bag, int /*objectCount*/)
{
    const bool wizard = IsWizardMode();
    PropWriteBool(bag, L"WizardSavedPrevious", !wizard, false);
    PropWriteBool(bag, L"IsTemplateDocument", IsTemplateMode(), false);
    PropWriteBool(bag, L"IsWizardDocument", wizard, false);
    // Without the test the lightbox record asks its document itself.
    const std::function<bool(KendrelDoc&)>& test = LightBoxUseTest();
    if (IPropSession* session = bag->GetSession(); session && test)
        session->SetEnum(L"FoundLBox", test(*this) ? 1 : 0);
    if (m_docModel)
        WritePropertyObject(bag, L"CurrentDocModel", dynamic_cast<const IPropHandler*>(m_docModel.get()));
    PropWriteEnum(bag, L"ModelType", m_modelType, kDefaultModelType, kModelTypeNames);
    PropWriteInt(bag, L"ModelSubType", m_modelSubType, -1);
    WriteTypeCounts(bag, m_nameCounters);
    WriteExportCachePath(bag);
    PutChildProperties(bag, L"DocDefaults", *m_docSettings);
    PutChildProperties(bag, L"SnapGrid", m_snapGrid);
    m_colourManager.WriteProperties(bag);
    m_site.Write(bag, wizard);
    WriteKeyedObjects(bag);
    for (IDocumentLoadHook* hook : GetDocumentLoadHooks())
        hook->WriteBagRecords(*this, bag);
    WriteSpreadFork(bag, kMasterSpreadsFork, m_masterSpreads);
    WriteSpreadFork(bag, kTypedSpreadsFork, m_typedSpreads);
    WriteSpreadFork(bag, kSpreadsFork, m_spreads);
    if (m_themeGraphicMgr)
        WritePropertyObject(bag, kThemeGraphicsKey, dynamic_cast<const IPropHandler*>(m_themeGraphicMgr.get()));
    // After the spreads: page nodes refer to the spreads' page properties.
    WritePropertyObject(bag, L"WebSiteProp", dynamic_cast<const IPropHandler*>(m_siteStructure.get()));
    WritePropertyObject(bag, L"XPressPrintInfo", dynamic_cast<const IPropHandler*>(m_printServiceInfo.get()));
    IPropSession* session = bag->GetSession();
    for (const wchar_t* name : {kMasterSpreadsFork, kTypedSpreadsFork, kSpreadsFork})
        session->GetFork(name, true)->SetShouldSplitChildren(true);
    long backup = 0;
    session->GetEnum(L"BackupFile", backup);
    m_backupFile = backup != 0;
    return true;
}

std::unique_ptr<CObject> KendrelDoc::ReadRecordObject(IClassProperty* bag, const wchar_t* key)
{
    if (!bag->GetChild(key))
        return nullptr;
    IPropHandler* read = nullptr;
    int error = 0;
    if (!ReadPropertyObject(bag, key, read, nullptr, error))
        throw CArchiveException(CArchiveException::badClass);
    auto* object = dynamic_cast<CObject*>(read);
    if (!object)
        delete read;
    return std::unique_ptr<CObject>(object);
}

void KendrelDoc::ReadSpreadFork(IClassProperty* bag, const wchar_t* fork, SpreadArray& list, bool keepEmpty)
{
    IClassProperty* node = bag->GetSession()->GetFork(fork, false);
    if (!node)
        return;
    std::vector<ISpread*> spreads;
    const bool all = ReadPropertyObjectList(node, nullptr, spreads);
    // A page or master spread that does not read would lose pages without a
    // word: the document is refused instead.
    if (!all && !keepEmpty) {
        for (ISpread* s : spreads)
            delete s;
        throw CArchiveException(CArchiveException::genericException);
    }
    for (ISpread* s : spreads) {
        if (s || keepEmpty)
            list.Add(s);
    }
}

bool KendrelDoc::LoadPropertyBag(IClassProperty* bag, int objectCount)
{
    PropReadBool(bag, L"WizardSavedPrevious", m_wizardSavedPrevious, false);
    PropReadBool(bag, L"IsTemplateDocument", m_templateDocument, false);
    PropReadBool(bag, L"IsWizardDocument", m_wizardDocument, false);

    IDocModel* model = nullptr;
    int error = 0;
    if (!ReadPropertyObject(bag, L"CurrentDocModel", model, nullptr, error))
        throw CArchiveException(CArchiveException::badClass);
    SetDocModel(std::unique_ptr<IDocModel>(model));
    PropReadEnum(bag, L"ModelType", m_modelType, kDefaultModelType, kModelTypeNames);
    PropReadInt(bag, L"ModelSubType", m_modelSubType, -1);
    ReadTypeCounts(bag, m_nameCounters);
    ReadExportCachePath(bag);
    GetChildProperties(bag, L"DocDefaults", *m_docSettings);
    GetChildProperties(bag, L"SnapGrid", m_snapGrid);
    m_colourManager.ReadProperties(bag);
    m_site.Read(bag);
    ReadKeyedObjects(bag);
    for (IDocumentLoadHook* hook : GetDocumentLoadHooks())
        hook->ReadBagRecords(*this, bag);
    // Masters first: the pages' layers refer to them.
    ReadSpreadFork(bag, kMasterSpreadsFork, m_masterSpreads, false);
    ReadSpreadFork(bag, kSpreadsFork, m_spreads, false);
    ReadSpreadFork(bag, kTypedSpreadsFork, m_typedSpreads, true);
    if (PropHoldsObject(bag->GetChild(kThemeGraphicsKey))) {
        std::unique_ptr<CObject> read = ReadRecordObject(bag, kThemeGraphicsKey);
        auto* manager = dynamic_cast<ISpread*>(read.get());
        if (!manager)
            throw CArchiveException(CArchiveException::badClass);
        read.release();
        SetThemeGraphicMgr(std::unique_ptr<ISpread>(manager));
    }
    // An older file without the PDF slides gets one per page.
    NotifyPageModelListeners(bag);
    // An element with neither a class nor a reference (written by the
    // save-defaults switch) is no object.
    if (PropHoldsObject(bag->GetChild(L"WebSiteProp")))
        m_siteStructure = ReadRecordObject(bag, L"WebSiteProp");
    if (PropHoldsObject(bag->GetChild(L"XPressPrintInfo")))
        m_printServiceInfo = ReadRecordObject(bag, L"XPressPrintInfo");

    const int loaded = CountObjects();
    if (objectCount >= 0 && loaded < objectCount && m_kind == 0 && !m_signature.IsFromNewerVersion()) {
        if (IPropSession* session = bag->GetSession())
            session->AddWarning(OCFormatString(OCResString(2672).AsCString(), objectCount, loaded));
    }
    // After the count, which the saved one was made before any of this: the
    // spreads merge their plain layers and drop objects left empty.
    for (SpreadArray* list : {&m_masterSpreads, &m_spreads, &m_typedSpreads}) {
        list->NotifyLoaded();
        list->RemoveEmptyObjects();
    }
    return true;
}

void KendrelDoc::WriteSummaryFork(IClassProperty* summary, int objectCount)
{
    WriteSummaryInfo(summary, m_summary);
    DocSignature saved;
    saved.TakeHistoryFrom(m_signature);
    PutChildProperties(summary, L"DocumentSignature", saved);
    IClassProperty* kd = summary->AddProperty(L"KDSummary");
    PropWriteInt(kd, L"ObjectCount", objectCount, -1);
}

int KendrelDoc::ReadSummaryFork(IClassProperty* summary)
{
    ReadSummaryInfo(summary, m_summary);
    m_signature.Clear();
    if (!GetChildProperties(summary, L"DocumentSignature", m_signature))
        m_signature.SetUnknownProduct(m_summary.appName);
    int32_t count = -1;
    if (IClassProperty* kd = summary->GetChild(L"KDSummary"))
        PropReadInt(kd, L"ObjectCount", count, -1);
    return count;
}

int KendrelDoc::WritePackage(OCCompressionArchive& archive, std::wstring& errorText)
{
    const bool autoSaving = m_autoSave && m_autoSave->IsInProgress();
    auto session = OCClassPropertySession::Create();
    AttachSession(*session);
    session->SetEnum(L"AutoSaveStatus", autoSaving ? 1 : 0);
    session->SetEnum(L"PersistSymbiotes", 1);
    session->SetEnum(L"BackupFile", m_saveAsBackupFile ? 1 : 0);
    session->SetVersion(DocSignature::kCurrentVersion);
    session->SetDocumentPath(archive.GetFilePath());

    const int objectCount = CountObjects();
    try {
        SavePropertyBag(session->GetFork(L"document", true), objectCount);
    } catch (const std::exception&) {
        errorText = L"GetDocumentProperties";
        return -1;
    }

    m_summary.revision += 1;
    m_summary.pageCount = m_docModel ? m_docModel->GetPageCount() : 0;
    m_summary.lastAuthor = m_summary.author;
    m_summary.modified = std::time(nullptr);
    if (m_summaryTitleDue)
        m_summary.created = m_summary.modified;
    WriteSummaryFork(session->GetFork(L"summary", true), objectCount);
    WriteRSSFork(*session);
    if (m_fontMap->HasEmbedded())
        WriteFontsFork(session->GetFork(L"fonts", true));

    // The document, the summary and the three spread lists at least.
    if (XMLSaveAllUsedForksToArchive(session.get(), archive) < 4) {
        errorText = L"XMLSaveAllUsedForksToArchive";
        return -1;
    }
    if (!autoSaving && !WritePreview(archive, errorText))
        return -1;
    return 0;
}

namespace {

KendrelDoc::PreviewWriter& StoredPreviewWriter()
{
    static KendrelDoc::PreviewWriter writer;
    return writer;
}

} // namespace

void KendrelDoc::SetPreviewWriter(PreviewWriter writer)
{
    StoredPreviewWriter() = std::move(writer);
}

bool KendrelDoc::WritePreview(OCCompressionArchive& archive, std::wstring& errorText)
{
    const PreviewWriter& writer = StoredPreviewWriter();
    if (!writer)
        return true;
    std::string jpeg = writer(*this);
    const bool hasPages = m_docModel && m_docModel->GetPageCount() > 0;
    if (jpeg.empty() ? hasPages && !IsTemplateMode() : !archive.AddBinary("preview.jpg", std::move(jpeg), false)) {
        errorText = L"SavePreviewToArchive";
        return false;
    }
    return true;
}

bool KendrelDoc::ReadPackage(OCCompressionArchive& archive, bool /*autoSaveCopy*/)
{
    struct Loading {
        KendrelDoc& doc;
        explicit Loading(KendrelDoc& d) : doc(d)
        {
            doc.m_loading = true;
            doc.m_loadedCleanly = false;
            if (doc.m_autoSave)
                doc.m_autoSave->Pause();
        }
        ~Loading()
        {
            doc.m_loading = false;
            if (doc.m_autoSave)
                doc.m_autoSave->Resume();
        }
    } loading(*this);

    auto session = OCClassPropertySession::Create();
    AttachSession(*session);
    session->SetDocumentPath(archive.GetFilePath());
    session->SetEnum(L"AllLevelsTheSame", 1);
    if (XMLLoadAllForksFromArchive(session.get(), archive) < 0)
        throw CArchiveException(CArchiveException::genericException);

    int objectCount = -1;
    m_signature.Clear();
    if (IClassProperty* summary = session->GetFork(L"summary", false))
        objectCount = ReadSummaryFork(summary);
    else
        m_signature.SetUnknownProduct({});
    if (!IsAcceptable(m_signature))
        throw CArchiveException(CArchiveException::badSchema);

    IClassProperty* document = session->GetFork(L"document", false);
    if (!document)
        throw CArchiveException(CArchiveException::badClass);
    {
        // The load hooks see the whole read, and its end also when it throws.
        struct Hooked {
            KendrelDoc& doc;
            IPropSession& session;
            bool completed = false;
            Hooked(KendrelDoc& d, IPropSession& s) : doc(d), session(s)
            {
                for (IDocumentLoadHook* hook : GetDocumentLoadHooks())
                    hook->BeginLoad(doc, session);
            }
            ~Hooked()
            {
                for (IDocumentLoadHook* hook : GetDocumentLoadHooks())
                    hook->EndLoad(doc, session, completed);
            }
        } hooked(*this, *session);
        LoadPropertyBag(document, objectCount);
        hooked.completed = true;
    }
    // Whatever mode the file was saved in, it opens in mode 1.
    SetDocMode(1);
    if (IClassProperty* fonts = session->GetFork(L"fonts", false))
        LoadEmbeddedFonts(fonts);
    ReadRSSFork(*session);

    const std::vector<std::wstring> warnings = session->GetWarnings();
    m_loadedCleanly = warnings.empty();
    if (!warnings.empty() && !m_quiet) {
        std::wstring list;
        for (const std::wstring& w : warnings)
            list += w + L"\n";
        session->ClearWarnings();
        DocumentPrompt().ShowMessage(OCFormatString(OCResString(2670).AsCString(), list),
                                     IDocumentPrompt::Icon::Error);
    }
    return true;
}

int KendrelDoc::CountObjects() const
{
    int count = 0;
    for (const SpreadArray* list : {&m_spreads, &m_masterSpreads, &m_typedSpreads})
        for (int i = 0; i < list->GetSize(); ++i)
            if (const ISpread* spread = list->GetAt(i))
                count += spread->CountObjects();
    return count;
}
