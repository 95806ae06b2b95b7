#include "app/gui/WxHyperlinkDialogs.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HyperlinkCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "text/HyperLinkAttProxy.h"
#include "text/gui/HyperlinkDlg.h"
#include "web/site/edit/HyperlinkEditHelper.h"

#include <wx/app.h>

#include <cwchar>

namespace {

// The window the dialogs belong to when they open: the main window may be
// made again during a run.
wxWindow* LinkDialogParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

std::unique_ptr<Hyperlink> WxHyperlinkDialogs::ObjectLinkFrom(const Hyperlink* before,
                                                              const Story::CHyperLinkAtt& chosen)
{
    if (chosen.GetType() == Story::CHyperLinkAtt::kNone)
        return nullptr;
    auto link = before ? before->Clone() : std::make_unique<Hyperlink>();
    const std::wstring& address = chosen.GetAddress();
    switch (chosen.GetType()) {
    case Story::CHyperLinkAtt::kURL: link->SetURL(address); break;
    case Story::CHyperLinkAtt::kEmail: link->SetEmail(address); break;
    case Story::CHyperLinkAtt::kAnchor: link->SetAnchor(address); break;
    case Story::CHyperLinkAtt::kPage: {
        wchar_t* end = nullptr;
        const long page = std::wcstol(address.c_str(), &end, 10);
        if (address.empty() || *end != L'\0' || page < 0)
            return nullptr;
        link->SetPage(static_cast<int32_t>(page));
        break;
    }
    default: return nullptr;
    }
    HyperlinkTarget target;
    HyperLinkAttProxy::GetTarget(&chosen, target);
    link->SetTarget(target);
    return link;
}

void WxHyperlinkDialogs::EditObjectLink(KendrelDoc& document, DrawObject& object)
{
    const Hyperlink* before = object.GetHyperlink();
    const HyperLinkAttProxy current(before);
    Kernel::CPtr<const Story::CHyperLinkAtt> chosen;
    if (!HyperlinkDlg::Ask(LinkDialogParent(), before ? &current : nullptr, chosen) || !chosen)
        return;
    std::unique_ptr<Hyperlink> after = ObjectLinkFrom(before, *chosen);
    if (!after && !before)
        return;
    const wchar_t* description = !after ? L"Remove Hyperlink" : before ? L"Modify Hyperlink" : L"Insert Hyperlink";
    Selection selection(&document, &object);
    CmdTransaction transaction;
    transaction.Open(&document, description);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(std::move(after))), selection);
    transaction.Close();
}

bool WxHyperlinkDialogs::EditTextLink(KendrelDoc&, Story::CStory&, size_t, size_t, const HyperLinkAttProxy* current,
                                      Kernel::CPtr<HyperLinkAttProxy>& result)
{
    Kernel::CPtr<const Story::CHyperLinkAtt> chosen;
    if (!HyperlinkDlg::Ask(LinkDialogParent(), current, chosen))
        return false;
    if (!chosen || chosen->GetType() == Story::CHyperLinkAtt::kNone) {
        result.reset();
        return true;
    }
    result.reset(new HyperLinkAttProxy(*chosen));
    return true;
}

void InstallHyperlinkDialogs()
{
    static WxHyperlinkDialogs dialogs;
    HyperlinkEditHelper::SetDialogs(&dialogs);
}
