// The web records attached to a draw object on request (web actions, pop-up
// menu options), the old click script, and what the code fragments ask of
// the object that carries them.
#include "objects/DrawObject.h"

#include "document/core/KendrelDoc.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"

namespace {

// Swaps in the new record; the old one goes back unless it is to be deleted
// or is the new one itself.
template <class T>
std::unique_ptr<T> ExchangeRecord(std::unique_ptr<T>& field, std::unique_ptr<T> record, bool deleteOld)
{
    if (record.get() == field.get()) {
        (void)record.release(); // already ours
        return nullptr;
    }
    std::swap(record, field);
    if (deleteOld)
        record.reset();
    return record;
}

} // namespace

WebActionList* DrawObject::GetWebActionList(bool create)
{
    if (!m_webActions && create)
        m_webActions = std::make_unique<WebActionList>();
    return m_webActions.get();
}

std::unique_ptr<WebActionList> DrawObject::SetWebActionList(std::unique_ptr<WebActionList> list, bool deleteOld)
{
    return ExchangeRecord(m_webActions, std::move(list), deleteOld);
}

WebPopupMenuOptions* DrawObject::GetPopupMenuOptions(bool create)
{
    if (!m_menuOptions && create)
        m_menuOptions = std::make_unique<WebPopupMenuOptions>();
    return m_menuOptions.get();
}

std::unique_ptr<WebPopupMenuOptions> DrawObject::SetPopupMenuOptions(std::unique_ptr<WebPopupMenuOptions> options,
                                                                     bool deleteOld)
{
    if (options.get() == m_menuOptions.get())
        return ExchangeRecord(m_menuOptions, std::move(options), deleteOld);
    if (m_menuOptions)
        m_menuOptions->UnshareDesigns(true);
    if (options)
        if (KendrelDoc* doc = GetDocument())
            options->ShareDesigns(doc);
    return ExchangeRecord(m_menuOptions, std::move(options), deleteOld);
}

void DrawObject::ShareMenuDesigns()
{
    if (m_menuOptions)
        if (KendrelDoc* doc = GetDocument())
            m_menuOptions->ShareDesigns(doc);
}

void DrawObject::ReinsertedNotice()
{
    OnReinserted();
    ShareMenuDesigns();
}

void DrawObject::RemovedNotice()
{
    OnRemoved();
    if (m_menuOptions)
        m_menuOptions->UnshareDesigns(false);
}

void DrawObject::LeavingDocumentNotice()
{
    OnLeavingDocument();
    if (m_menuOptions)
        m_menuOptions->UnshareDesigns(true);
}

void DrawObject::LoadedNotice()
{
    OnLoaded();
    ShareMenuDesigns();
}

const std::wstring& DrawObject::GetClickScript() const
{
    return GetFragment(HTMLAnnotationSlots::kOldClickScript);
}

void DrawObject::SetClickScript(const std::wstring& text)
{
    SetFragment(HTMLAnnotationSlots::kOldClickScript, text);
}

void DrawObject::CopyWebFormState(const DrawObject& source, bool copyPending, bool copyActive)
{
    WebFormObjectInfo* info = GetWebFormObjectInfo(true);
    const WebFormObjectInfo* from = source.m_webFormInfo.get();
    if (copyPending) {
        if (from) {
            info->pendingConversion = from->pendingConversion;
            info->conversionGuard = from->conversionGuard;
        }
        SetClickScript(source.GetClickScript());
    }
    if (copyActive && from)
        info->active = from->active;
}

void DrawObject::ConvertClickAnnotation()
{
    if (!m_webFormInfo || !m_webFormInfo->pendingConversion || m_webFormInfo->conversionGuard != 0)
        return;
    const std::wstring script = GetClickScript();
    if (script.empty())
        return;
    GetWebActionList(true)->Add(std::make_unique<WebActionCustom>(L"click", script));
    SetClickScript(std::wstring());
    m_webFormInfo->pendingConversion = false;
}

void DrawObject::GetDescription(std::wstring& text)
{
    text = GetKindDisplayName();
    if (!m_objectID.empty())
        text += L' ' + m_objectID;
}

bool DrawObject::GetHtmlId(std::wstring& id)
{
    id = m_objectID;
    return true;
}

bool DrawObject::GetFormHtmlId(std::wstring& id)
{
    // A web form answers itself: it gives its own id by overriding this.
    DrawObject* form = GetWebForm();
    if (form && form != this)
        return form->GetFormHtmlId(id);
    id.clear();
    return true;
}
