#include "app/sitemanager/MasterProperties.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/ManagerTransaction.h"
#include "app/sitemanager/SpreadGeneralWrite.h"
#include "attributes/WebPageProperties.h"
#include "commands/pages/ChangePagePropsCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/records/WebBackgroundInfo.h"

namespace {

WebBackgroundInfo BackgroundOf(const Spread& master)
{
    const auto* held = dynamic_cast<const WebBackgroundInfo*>(master.GetWebPageProperties().GetBackground());
    return held ? *held : WebBackgroundInfo();
}

bool IsOwn(const Spread& master)
{
    return BackgroundOf(master).GetBackgroundType() == WebBackgroundInfo::kOwn;
}

int32_t ToPixels(int32_t units)
{
    return units / ManagerPixels::kUnitsPerPixel;
}

} // namespace

MasterProperties::MasterProperties(KendrelDoc& document, std::vector<int> masters) : m_document(document)
{
    for (int index : masters)
        if (index >= 0 && index < document.GetMasterSpreadCount())
            m_masters.push_back(index);
    if (m_masters.empty()) {
        // A new master takes the size of the site's first page.
        if (document.GetSpreadCount() > 0) {
            const CRect page = document.GetSpread(0)->GetPageRect(0);
            width = ToPixels(page.Width());
            height = ToPixels(page.Height());
        }
        ownBackground = false;
        return;
    }
    bool first = true;
    for (int index : m_masters) {
        Spread* master = document.GetMasterSpread(index);
        const CRect page = master->GetPageRect(0);
        const bool own = IsOwn(*master);
        if (first) {
            width = ToPixels(page.Width());
            height = ToPixels(page.Height());
            ownBackground = own;
        } else {
            if (width && *width != ToPixels(page.Width()))
                width.reset();
            if (height && *height != ToPixels(page.Height()))
                height.reset();
            if (ownBackground && *ownBackground != own)
                ownBackground.reset();
        }
        first = false;
    }
    // The master edited last names the sheet and gives its colour.
    Spread* last = document.GetMasterSpread(m_masters.back());
    name = last->GetMasterSpreadName();
    if (const Layer* primary = last->GetPrimaryLayer(); primary && primary->GetInfo())
        selectionColour = primary->GetInfo()->GetColour();
}

std::wstring MasterProperties::GetLabel() const
{
    const auto* model = dynamic_cast<const DocModel*>(m_document.GetDocModel());
    const int index = IsNew() ? m_document.GetMasterSpreadCount() : m_masters.back();
    return model ? model->GetMasterPageName(index, false) : std::wstring();
}

std::wstring MasterProperties::GetIdText(const std::wstring& typedName) const
{
    return (typedName.empty() ? std::wstring(L"Master") : typedName) + L" " + GetLabel();
}

bool MasterProperties::Apply()
{
    const bool created = IsNew();
    ManagerTransaction transaction(m_document, created ? L"" : kUndoDescription);
    if (created) {
        const int index = m_document.GetMasterSpreadCount();
        transaction.Run(Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&m_document, name, false, index, 1)));
        if (m_document.GetMasterSpreadCount() <= index)
            return false;
        m_masters.push_back(index);
    }
    for (int index : m_masters) {
        Spread* master = m_document.GetMasterSpread(index);
        if (!master)
            continue;
        if (created || settingsChanged || nameChanged) {
            const CRect page = master->GetPageRect(0);
            const int32_t w = width ? *width * ManagerPixels::kUnitsPerPixel : page.Width();
            const int32_t h = height ? *height * ManagerPixels::kUnitsPerPixel : page.Height();
            // Several masters keep their own names unless the name was typed.
            const std::wstring newName = created || nameChanged ? name : master->GetMasterSpreadName();
            if (w >= 1 && h >= 1
                && (w != page.Width() || h != page.Height() || newName != master->GetMasterSpreadName()))
                transaction.Run(Kernel::CPtr<DocumentCmd>(new ChangePagePropsCmd(&m_document, master, w, h, newName)));
            SpreadGeneralWrite colour;
            colour.colour = true;
            colour.selectionColour = selectionColour;
            colour.Run(transaction, m_document, *master);
        }
        if ((created || backgroundChanged) && ownBackground) {
            WebBackgroundInfo background = BackgroundOf(*master);
            const int32_t type = *ownBackground ? WebBackgroundInfo::kOwn : WebBackgroundInfo::kSite;
            if (background.GetBackgroundType() != type) {
                background.SetBackgroundType(type);
                transaction.Run(
                    Kernel::CPtr<DocumentCmd>(new UpdatePageBkgndCmd(&m_document, *master, background.Clone())));
            }
        }
    }
    return created || transaction.Count() > 0;
}
