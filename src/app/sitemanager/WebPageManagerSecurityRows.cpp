#include "app/sitemanager/WebPageManagerSecurityRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>

void WebPageManagerSecurityRows::Populate(KendrelDoc& document, const std::vector<int>& startPages,
                                          bool asFileNames)
{
    PopulateWith(document, startPages, asFileNames, [&document](Row& row) {
        const WebPageProperties& page = document.GetSpread(row.pageIndex)->GetWebPageProperties();
        if (const SpreadSecurityAttributes* held = page.GetSecurityAttributes())
            row.attributes = *held;
    });
}

void WebPageManagerSecurityRows::SetProtected(size_t row, bool on)
{
    Row& r = GetRows().at(row);
    const SpreadSecurityAttributes& a = r.attributes;
    r.attributes = SpreadSecurityAttributes(on, a.GetName(), a.GetHash(), a.GetKey());
    r.Mark(kProtected);
}

bool WebPageManagerSecurityRows::SetGroup(size_t row, const std::wstring& id, const std::wstring& name,
                                          const std::string& data)
{
    Row& r = GetRows().at(row);
    if (!r.attributes.IsProtected())
        return false;
    if (!id.empty())
        r.attributes = SpreadSecurityAttributes(true, name, id, data);
    r.Mark(kGroup);
    return true;
}

void WebPageManagerSecurityRows::SetProtectedOfTicked(bool on)
{
    ForTicked([&](size_t row) { SetProtected(row, on); });
}

void WebPageManagerSecurityRows::SetGroupOfTicked(const std::wstring& id, const std::wstring& name,
                                                  const std::string& data)
{
    ForTicked([&](size_t row) { SetGroup(row, id, name, data); }); // unprotected rows refuse
}

bool WebPageManagerSecurityRows::AnyProtected() const
{
    return std::any_of(GetRows().begin(), GetRows().end(), [](const Row& r) { return r.attributes.IsProtected(); });
}

int WebPageManagerSecurityRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    ForEachEdited(document, [&](Row& row, Spread& spread) {
        if (!row.IsModified(kProtected) && !row.IsModified(kGroup))
            return;
        const SpreadSecurityAttributes* held = spread.GetWebPageProperties().GetSecurityAttributes();
        // An unprotected page keeps no settings: unprotecting drops its group.
        const SpreadSecurityAttributes* wanted = row.attributes.IsProtected() ? &row.attributes : nullptr;
        if (!wanted ? !held : (held && held->IsEqual(*wanted)))
            return;
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(&document, row.pageIndex));
        command->SetSecurity(wanted);
        transaction.Run(std::move(command));
    });
    return transaction.Count();
}
