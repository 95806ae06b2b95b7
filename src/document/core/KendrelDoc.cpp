#include "document/core/KendrelDoc.h"
#include "document/core/DocumentHintObserver.h"

#include "document/core/GeneratedObjectRefresh.h"
#include "document/core/IDocExportCache.h"
#include "document/core/IDocSubsampler.h"
#include "document/core/IPDFPageSettings.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/CKD6Progress.h"
#include "document/core/DocThreadManager.h"
#include "document/core/PagesHint.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "document/core/IDocModel.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "document/core/IHintHandler.h"
#include "document/core/ISpread.h"
#include "document/core/ISpreadListObserver.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IPropSession.h"
#include "platform/story/CRoot.h"

#include <algorithm>
#include <cwctype>
#include <mutex>

VT_IMPLEMENT_DYNAMIC(KendrelDoc, CObject)

namespace {

// The spread and model classes live above this library: they are made by
// their registered class names.
std::unique_ptr<ISpread> CreateSpreadOfClass(const char* className)
{
    std::unique_ptr<CObject> object = CRuntimeClass::CreateObject(className);
    if (auto* spread = dynamic_cast<ISpread*>(object.get())) {
        object.release();
        return std::unique_ptr<ISpread>(spread);
    }
    return nullptr;
}

bool HoldsRange(const SpreadArray& list, int start, int count)
{
    return start >= 0 && count >= 0 && start + count <= list.GetSize();
}

const char* TypedSpreadClass(int kind)
{
    switch (kind) {
    case KendrelDoc::TYPED_PASTEBOARD:
    case KendrelDoc::TYPED_BUTTON_STUDIO_PASTEBOARD:
    case KendrelDoc::TYPED_DRAW_STUDIO_PASTEBOARD:
        return "PasteboardSpread";
    case KendrelDoc::TYPED_GENERAL_1:
    case KendrelDoc::TYPED_GENERAL_2:
        return "Spread";
    case KendrelDoc::TYPED_LOGO:
        return "LogoSpread";
    default:
        return nullptr;
    }
}

} // namespace

namespace {

std::mutex g_resourceFactoryLock;
KendrelDoc::ResourceTableFactory g_resourceFactory;

} // namespace

void KendrelDoc::SetResourceTableFactory(ResourceTableFactory factory)
{
    std::lock_guard lock(g_resourceFactoryLock);
    g_resourceFactory = std::move(factory);
}

std::unique_ptr<OrvelGDI::CGDIResourceManager> KendrelDoc::MakeResourceTable()
{
    std::lock_guard lock(g_resourceFactoryLock);
    return g_resourceFactory ? g_resourceFactory() : nullptr;
}

KendrelDoc::KendrelDoc(int kind)
    : m_kind(kind), m_docSettings(CreateDocSettings()), m_threadManager(std::make_unique<DocThreadManager>(this))
{
    m_resources = MakeResourceTable();
    ReadAppSettings();
    CreateUndoStacks();
    std::unique_ptr<CObject> model = CRuntimeClass::CreateObject("DocModelMultiple");
    if (auto* m = dynamic_cast<IDocModel*>(model.get())) {
        model.release();
        SetDocModel(std::unique_ptr<IDocModel>(m));
    }
    m_title = OCResString(2359).AsCString();
    m_wizardDocument = IsWizardMode();
    m_summary = OCFFSummaryInfo::CreateDefault();
    m_summary.SetAppName(OCResString(5023).AsCString());
    RenewStoryRoot();
    MakeDocumentRecords();
    if (m_kind == 0) {
        // Copies live with the user's data, so they outlive a reboot.
        m_autoSave = std::make_unique<OCAutoSave>();
        m_autoSave->SetBackupFolder(GetAutoSaveFolder());
        m_autoSave->SetInterval(std::chrono::milliseconds(GetAppSettingInt(L"AutoSave Interval", 60000)));
        m_autoSave->Enable(GetAppSettingBool(L"AutoSave Enabled", true));
    }
}

std::filesystem::path KendrelDoc::GetAutoSaveFolder()
{
    return OCAppPaths::GetUserDataFolder() / OCResString(1419).AsCString();
}

KendrelDoc::~KendrelDoc()
{
    // The views are gone by now: nothing is told of the spreads going.
    m_hintHandlers.clear();
    // Their jobs reach into the spreads: they stop before anything goes.
    StopPictureWorkers();
    SetStoryRoot(nullptr);
    m_threadManager->DetachTasks();
    // Undo steps may hold spreads and objects out of the document: they go first.
    m_undoStacks.clear();
    m_drawStudioStack.reset();
    m_buttonStudioStack.reset();
    m_siteStructure.reset();
    RemoveAllSpreads();
    RemoveAllMasterSpreads();
    m_typedSpreads.DeleteAll();
    m_themeGraphicMgr.reset();
    m_workSpread.reset();
    m_secondWorkSpread.reset();
    m_drawStudioSpread.reset();
    m_buttonStudioSpread.reset();
    // Last: every frame that held one of its stories is gone.
    m_ownStoryRoot.reset();
}

ISpreadListObserver* KendrelDoc::SpreadListObserver() const
{
    // A file being read brings its own site structure with it.
    return m_loading ? nullptr : dynamic_cast<ISpreadListObserver*>(m_siteStructure.get());
}

void KendrelDoc::InsertSpread(ISpread* spread, int index)
{
    const int at = index < 0 ? m_spreads.GetSize() : index;
    m_spreads.InsertAt(at, spread);
    if (ISpreadListObserver* observer = SpreadListObserver(); observer && spread)
        observer->OnPageSpreadInserted(*this, *spread, at);
}

void KendrelDoc::InsertMasterSpread(ISpread* spread, int index)
{
    m_masterSpreads.InsertAt(index < 0 ? m_masterSpreads.GetSize() : index, spread);
}

int KendrelDoc::IndexOfSpread(const Spread* spread, bool master) const
{
    return (master ? m_masterSpreads : m_spreads).IndexOf(spread);
}

Spread* KendrelDoc::GetSpreadFromModel(int pageIndex) const
{
    return m_docModel ? m_docModel->GetSpreadOfPage(pageIndex, nullptr) : nullptr;
}

int KendrelDoc::GetPageOfObject(DrawObject* object) const
{
    return m_docModel ? m_docModel->GetPageOfObject(object) : -1;
}

void KendrelDoc::SendSpreadRemoving(ISpread* spread)
{
    if (!spread)
        return;
    if (ISpreadListObserver* observer = SpreadListObserver())
        observer->OnPageSpreadRemoving(*this, *spread);
    OnHint(HINT_SPREAD_REMOVING, dynamic_cast<CObject*>(spread));
}

void KendrelDoc::RemoveAllSpreads()
{
    for (int i = 0; i < m_spreads.GetSize(); ++i)
        SendSpreadRemoving(m_spreads.GetAt(i));
    for (int i = 0; i < m_spreads.GetSize(); ++i)
        if (ISpread* s = m_spreads.GetAt(i))
            s->LeaveDocument();
    m_spreads.DeleteAll();
}

void KendrelDoc::RemoveSpreads(int start, int count)
{
    if (!HoldsRange(m_spreads, start, count))
        return;
    for (int i = start; i < start + count; ++i)
        SendSpreadRemoving(m_spreads.GetAt(i));
    m_spreads.RemoveAt(start, count);
}

void KendrelDoc::RemoveAllMasterSpreads()
{
    for (int i = 0; i < m_masterSpreads.GetSize(); ++i)
        if (ISpread* s = m_masterSpreads.GetAt(i))
            s->LeaveDocument();
    m_masterSpreads.DeleteAll();
}

void KendrelDoc::RemoveMasterSpreads(int start, int count)
{
    if (!HoldsRange(m_masterSpreads, start, count))
        return;
    m_masterSpreads.RemoveAt(start, count);
}

Spread* KendrelDoc::GetTypedSpread(int kind, bool create)
{
    if (kind < 0)
        return nullptr;
    // Only a request that may create grows the table: empty slots are
    // written to the file, so a mere look must leave it as it was.
    if (!create)
        return kind < m_typedSpreads.GetSize() ? m_typedSpreads.GetSpread(kind) : nullptr;
    if (kind >= m_typedSpreads.GetSize())
        m_typedSpreads.SetAtGrow(kind, nullptr);
    if (!m_typedSpreads.GetAt(kind)) {
        // A drawing thread holding the lock never sees a half-built spread.
        Lock lock(m_lock);
        if (const char* cls = TypedSpreadClass(kind))
            if (std::unique_ptr<ISpread> spread = CreateSpreadOfClass(cls))
                m_typedSpreads.SetAtGrow(kind, spread.release());
    }
    return m_typedSpreads.GetSpread(kind);
}

Spread* KendrelDoc::GetModeSpread()
{
    return GetModeSpread(true);
}

Spread* KendrelDoc::GetModeSpread(bool create)
{
    switch (m_studioMode) {
    case 1:
        return GetTypedSpread(TYPED_DRAW_STUDIO_PASTEBOARD, create);
    case 2:
        return GetTypedSpread(TYPED_BUTTON_STUDIO_PASTEBOARD, create);
    default:
        return GetTypedSpread(TYPED_PASTEBOARD, create);
    }
}

Spread* KendrelDoc::EnsureHiddenSpread(std::unique_ptr<ISpread>& slot, const char* className, bool create)
{
    if (!slot && create) {
        slot = CreateSpreadOfClass(className);
        if (slot) {
            slot->SetIndex(-1);
            slot->SetDocument(this);
        }
    }
    return slot ? slot->GetSpreadObject() : nullptr;
}

Spread* KendrelDoc::GetWorkSpread(bool create)
{
    return EnsureHiddenSpread(m_workSpread, "Spread", create);
}

Spread* KendrelDoc::GetSecondWorkSpread(bool create)
{
    return EnsureHiddenSpread(m_secondWorkSpread, "Spread", create);
}

Spread* KendrelDoc::GetDrawStudioSpread(bool create)
{
    return EnsureHiddenSpread(m_drawStudioSpread, "DrawStudioSpread", create);
}

Spread* KendrelDoc::GetButtonStudioSpread(bool create)
{
    return EnsureHiddenSpread(m_buttonStudioSpread, "ButtonStudioSpread", create);
}

Spread* KendrelDoc::GetThemeGraphicMgr() const
{
    return m_themeGraphicMgr ? m_themeGraphicMgr->GetSpreadObject() : nullptr;
}

Spread* KendrelDoc::EnsureThemeGraphicMgr()
{
    return EnsureHiddenSpread(m_themeGraphicMgr, "ThemeGraphicMgr", true);
}

void KendrelDoc::SetThemeGraphicMgr(std::unique_ptr<ISpread> manager)
{
    if (m_themeGraphicMgr)
        m_themeGraphicMgr->SetDocument(nullptr);
    m_themeGraphicMgr = std::move(manager);
    if (m_themeGraphicMgr) {
        m_themeGraphicMgr->SetIndex(-1);
        m_themeGraphicMgr->SetDocument(this);
    }
}

void KendrelDoc::SetDocModel(std::unique_ptr<IDocModel> model)
{
    m_docModel = std::move(model);
    if (m_docModel)
        m_docModel->SetDocument(this);
}

void KendrelDoc::AddHintHandler(IHintHandler* handler)
{
    if (handler && std::find(m_hintHandlers.begin(), m_hintHandlers.end(), handler) == m_hintHandlers.end())
        m_hintHandlers.push_back(handler);
}

void KendrelDoc::RemoveHintHandler(IHintHandler* handler)
{
    m_hintHandlers.erase(std::remove(m_hintHandlers.begin(), m_hintHandlers.end(), handler), m_hintHandlers.end());
}

namespace {

DocumentHintObserver& HintObserverSlot()
{
    static DocumentHintObserver observer;
    return observer;
}

} // namespace

void KendrelDoc::OnHint(int hint, CObject* object, IHintHandler* sender)
{
    switch (hint) {
    case HINT_PAGES_INSERTED:
    case HINT_PAGES_REMOVED:
        if (const PagesHint* pages = DynamicDowncast<PagesHint>(object))
            OnPagesChanged(*pages, hint == HINT_PAGES_INSERTED);
        break;
    case HINT_TEXT_WRAP:
        // Objects of a selection may lie on masters too; a change without
        // one re-flows the pages.
        for (int i = 0; i < m_spreads.GetSize(); ++i)
            if (ISpread* s = m_spreads.GetAt(i))
                s->UpdateTextWrapFor(object);
        if (object)
            for (int i = 0; i < m_masterSpreads.GetSize(); ++i)
                if (ISpread* s = m_masterSpreads.GetAt(i))
                    s->UpdateTextWrapFor(object);
        return;
    case HINT_UNDO_END:
    case HINT_REDO_END:
        // Undoing back to the saved state leaves nothing to copy; redoing
        // away from it makes a copy due again.
        if (m_autoSave)
            m_autoSave->SetModified(IsModified());
        break;
    case HINT_PATH_CHANGED:
        // Handled here alone: the fields that show the document's name and
        // the page numbers are laid out again; the views have nothing to do.
        RelayoutPageFields(-1);
        return;
    case HINT_RECOMPUTE_EFFECTS: {
        // The cache would convert pictures whose effects are being redone.
        const bool suspended = m_backgroundSuspended;
        const bool held = m_exportCacheHeld;
        m_backgroundSuspended = true;
        SetExportCacheHold(true);
        ResetEffects(true);
        if (m_effectsRefresh)
            m_effectsRefresh();
        SetBackgroundWorkSuspended(suspended);
        SetExportCacheHold(held);
        break;
    }
    default:
        break;
    }
    RunGeneratedObjectRefresh(*this, hint);
    // A handler may remove itself while handling: walk a copy.
    const std::vector<IHintHandler*> handlers = m_hintHandlers;
    for (IHintHandler* h : handlers)
        if (h != sender)
            h->OnUpdateHint(hint, object);
    if (const DocumentHintObserver& observer = HintObserverSlot())
        observer(hint, object);
}

void KendrelDoc::OnPagesChanged(const PagesHint& pages, bool inserted)
{
    // Master pages have no slides and no page numbers of their own.
    if (pages.m_masterPages)
        return;
    m_summary.pageCount = GetPageCount();
    if (IPDFPageSettings* slides = GetPDFPageSettings())
        for (int i = 0; i < pages.m_count; ++i) {
            // Removing shifts the later slides back, so the first index
            // names each removed page in turn.
            if (inserted)
                slides->InsertPage(pages.m_firstPage + i);
            else
                slides->RemovePage(pages.m_firstPage);
        }
    RelayoutPageFields(pages.m_wholeDocument ? -1 : pages.m_firstPage);
}

void SetDocumentHintObserver(DocumentHintObserver observer)
{
    HintObserverSlot() = std::move(observer);
}

namespace {

KendrelDoc::PageFieldRelayout& FieldRelayout()
{
    static KendrelDoc::PageFieldRelayout relayout;
    return relayout;
}

} // namespace

void KendrelDoc::SetPageFieldRelayout(PageFieldRelayout relayout)
{
    FieldRelayout() = std::move(relayout);
}

void KendrelDoc::RelayoutPageFields(int firstPage)
{
    if (FieldRelayout())
        FieldRelayout()(*this, firstPage);
}

namespace {

KendrelDoc::DocModeChangePass& ModeChangePass()
{
    static KendrelDoc::DocModeChangePass pass;
    return pass;
}

} // namespace

void KendrelDoc::SetDocModeChangePass(DocModeChangePass pass)
{
    ModeChangePass() = std::move(pass);
}

void KendrelDoc::SetDocMode(int mode)
{
    m_docMode = mode;
    if (ModeChangePass())
        ModeChangePass()(*this, GetNewTextObjectMode());
    if (!m_loading)
        OnHint(HINT_UNITS, this);
}

void KendrelDoc::AddTreeRoot(CObject* root)
{
    if (root && std::find(m_roots.begin(), m_roots.end(), root) == m_roots.end())
        m_roots.push_back(root);
}

void KendrelDoc::RemoveTreeRoot(CObject* root)
{
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), root), m_roots.end());
}

int KendrelDoc::GetNextNameNumber(const std::wstring& baseName)
{
    return ++m_nameCounters[baseName];
}

std::wstring KendrelDoc::AssignNewHtmlId(const std::wstring& prefix)
{
    return m_htmlIdRegistry.MakeUniqueName(prefix);
}

void KendrelDoc::RegisterHtmlId(const std::wstring& id, const std::wstring& ownPrefix)
{
    m_htmlIdRegistry.RegisterHtmlId(id, ownPrefix);
}

void KendrelDoc::StepCurrentLongOp()
{
    if (m_currentLongOp)
        m_currentLongOp->Step();
}

// The hook asks for the current operation at each step: the session may
// outlive the operation that was current when it was attached.
void KendrelDoc::AttachSession(IPropSession& session)
{
    session.SetDocument(this);
    session.SetProgressStep([this] { StepCurrentLongOp(); });
}

