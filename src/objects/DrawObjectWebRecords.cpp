// The records attached to a draw object (web export settings, link, border,
// object style, navigation and pop-up menu options, web actions), the old
// click script, and what the code fragments ask of the object that carries
// them.
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/ObStyle.h"
#include "attributes/WebExportInfo.h"
#include "document/core/KendrelDoc.h"
#include "web/objects/navtree/NavTreeOptions.h"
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

// A record made on request.
template <class T>
T* GetOrCreate(std::unique_ptr<T>& field, bool create)
{
    if (!field && create)
        field = std::make_unique<T>();
    return field.get();
}

} // namespace

WebExportInfo* DrawObject::GetWebExportInfo(bool create)
{
    return GetOrCreate(m_webExportInfo, create);
}

std::unique_ptr<WebExportInfo> DrawObject::SetWebExportInfo(std::unique_ptr<WebExportInfo> info, bool deleteOld)
{
    return ExchangeRecord(m_webExportInfo, std::move(info), deleteOld);
}

NavTreeOptions* DrawObject::GetNavTreeOptions(bool create)
{
    return GetOrCreate(m_navOptions, create);
}

std::unique_ptr<NavTreeOptions> DrawObject::SetNavTreeOptions(std::unique_ptr<NavTreeOptions> options, bool deleteOld)
{
    return ExchangeRecord(m_navOptions, std::move(options), deleteOld);
}

void DrawObject::SetHyperlink(const Hyperlink* link)
{
    if (link == m_hyperlink.get())
        return;
    m_hyperlink = link ? link->Clone() : nullptr;
}

Hyperlink* DrawObject::SetHyperlinkPointer(Hyperlink* link)
{
    if (link == m_hyperlink.get())
        return nullptr;
    Hyperlink* old = m_hyperlink.release();
    m_hyperlink.reset(link);
    return old;
}

bool DrawObject::IsECommerceFormLink() const
{
    return m_webFormInfo && m_webFormInfo->kind == WebFormObjectInfo::kKindECommerceSubmit && m_hyperlink &&
           m_hyperlink->GetType() == Hyperlink::kECommerce;
}

bool DrawObject::SetBorder(const Border* border)
{
    if (!border && !m_border)
        return false;
    if (border && m_border && (border == m_border.get() || m_border->IsEqual(*border)))
        return false;
    m_border = border ? border->Clone() : nullptr;
    Invalidate(kInvalidateDelay);
    return true;
}

void DrawObject::SetObjectStyle(ObStyle* style)
{
    m_objectStyle.reset(style);
}

void DrawObject::TakeStoredStyleKey(const OCCryptoID& key)
{
    // A placeholder holds the key until the document puts its own style of
    // that key in; a style already held stays.
    if (key.IsNull() || m_objectStyle)
        return;
    Kernel::CPtr<ObStyle> placeholder(new ObStyle());
    placeholder->SetStyleItemId(key);
    m_objectStyle = std::move(placeholder);
}

OCCryptoID DrawObject::GetStyleKey() const
{
    return m_objectStyle ? m_objectStyle->GetStyleItemId() : OCCryptoID();
}

WebActionList* DrawObject::GetWebActionList(bool create)
{
    return GetOrCreate(m_webActions, create);
}

std::unique_ptr<WebActionList> DrawObject::SetWebActionList(std::unique_ptr<WebActionList> list, bool deleteOld)
{
    return ExchangeRecord(m_webActions, std::move(list), deleteOld);
}

WebPopupMenuOptions* DrawObject::GetPopupMenuOptions(bool create)
{
    return GetOrCreate(m_menuOptions, create);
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
