#include "app/startup/TocDefinitionsRecords.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/story/CTocAtts.h"
#include "text/StoryRoot.h"

namespace {

const wchar_t* const kListKey = L"vTocAtts";
const wchar_t* const kCurrentKey = L"TocAtts";

StoryRoot* TextRootOf(const KendrelDoc& document)
{
    return dynamic_cast<StoryRoot*>(document.GetStoryRoot());
}

void WriteToc(IClassProperty* node, const Story::CTocAtts& atts)
{
    PropWriteString(node, L"Name", atts.GetName());
    node->AddAttribute(L"Title", CVariant(atts.GetTitle()));
    PropWriteString(node, L"StylePrefix", atts.GetStylePrefix());
    PropWriteBool(node, L"DisplayPageNumbers", atts.IsDisplayPageNumbers(), true);
    PropWriteBool(node, L"NoUpgrade", atts.IsNoUpgrade(), false);
    if (atts.GetStyleMap().empty())
        return;
    IClassProperty* levels = node->AddProperty(L"Levels");
    for (const auto& [style, level] : atts.GetStyleMap()) {
        IClassProperty* item = levels->AddProperty(IClassProperty::ITEM_TAG);
        item->AddAttribute(L"Style", CVariant(style));
        item->AddAttribute(L"Level", CVariant(static_cast<int32_t>(level)));
    }
}

Kernel::CPtr<Story::CTocAtts> ReadToc(IClassProperty* node)
{
    Kernel::CPtr<Story::CTocAtts> atts(new Story::CTocAtts);
    std::wstring text;
    if (PropReadString(node, L"Name", text))
        atts->SetName(text);
    if (PropReadString(node, L"Title", text))
        atts->SetTitle(text);
    if (PropReadString(node, L"StylePrefix", text) && !text.empty())
        atts->SetStylePrefix(text);
    bool on = true;
    PropReadBool(node, L"DisplayPageNumbers", on, true);
    atts->SetIsDisplayPageNumbers(on);
    on = false;
    PropReadBool(node, L"NoUpgrade", on, false);
    atts->SetNoUpgrade(on);
    if (IClassProperty* levels = node->GetChild(L"Levels")) {
        for (IClassProperty* item : levels->GetChildren(IClassProperty::ITEM_TAG)) {
            std::wstring style;
            int32_t level = 0;
            // Levels outside the engine's range would make styles it cannot show.
            if (PropReadString(item, L"Style", style) && ReadPropertyInt(item, L"Level", level) && level >= 1 &&
                level <= Story::CTocAtts::kMaxLevel)
                atts->SetLevel(style, level);
        }
    }
    return atts;
}

} // namespace

void TocDefinitionsRecords::WriteBagRecords(const KendrelDoc& document, IClassProperty* bag)
{
    StoryRoot* root = TextRootOf(document);
    if (!root)
        return;
    TocDefinitions& tocs = root->GetTocDefinitions();
    if (!tocs.GetAll().empty() || bag->GetSaveDefaults()) {
        IClassProperty* list = bag->AddProperty(kListKey);
        for (const auto& atts : tocs.GetAll())
            WriteToc(list->AddProperty(IClassProperty::ITEM_TAG), *atts);
    }
    if (const Story::CTocAtts* current = tocs.GetCurrent())
        WriteToc(bag->AddProperty(kCurrentKey), *current);
}

void TocDefinitionsRecords::ReadBagRecords(KendrelDoc& document, IClassProperty* bag)
{
    StoryRoot* root = TextRootOf(document);
    if (!root)
        return;
    TocDefinitions& tocs = root->GetTocDefinitions();
    if (IClassProperty* list = bag->GetChild(kListKey))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG))
            tocs.Add(ReadToc(item).get());
    if (IClassProperty* node = bag->GetChild(kCurrentKey)) {
        Kernel::CPtr<Story::CTocAtts> current = ReadToc(node);
        // Two definitions of one name are the same contents.
        Story::CTocAtts* listed = current->GetName().empty() ? nullptr : tocs.Find(current->GetName());
        if (!listed) {
            tocs.Add(current.get());
            listed = current.get();
        }
        tocs.SetCurrent(listed);
    }
}

void TocDefinitionsRecords::Install()
{
    static TocDefinitionsRecords records;
    AddDocumentLoadHook(&records);
}
