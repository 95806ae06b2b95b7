#include "document/records/PDFPageSettings.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/records/CountedList.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(PDFPageSettings, CObject, VERSIONABLE_SCHEMA | 10)

PDFPageSettings* PDFPageSettings::Of(const KendrelDoc& document)
{
    return dynamic_cast<PDFPageSettings*>(document.GetKeyedObject(L"PDFPageSettings"));
}

PublishPDFPageSettings* PDFPageSettings::GetPage(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[static_cast<size_t>(index)].get() : nullptr;
}

void PDFPageSettings::Clear()
{
    m_entries.clear();
    m_changed = true;
}

void PDFPageSettings::Reset(int pageCount)
{
    Clear();
    for (int i = 0; i < pageCount; ++i)
        m_entries.push_back(std::make_unique<PublishPDFPageSettings>(i));
    m_changed = false;
}

void PDFPageSettings::InsertPage(int pageIndex)
{
    for (auto& entry : m_entries)
        if (entry->pageIndex >= pageIndex)
            ++entry->pageIndex;
    auto made = std::make_unique<PublishPDFPageSettings>(pageIndex);
    if (pageIndex >= 0 && pageIndex < GetCount())
        m_entries.insert(m_entries.begin() + pageIndex, std::move(made));
    else
        m_entries.push_back(std::move(made));
}

void PDFPageSettings::RemovePage(int pageIndex)
{
    const size_t before = m_entries.size();
    std::erase_if(m_entries, [pageIndex](const auto& entry) { return entry->pageIndex == pageIndex; });
    if (m_entries.size() != before)
        m_changed = true;
    for (auto& entry : m_entries)
        if (entry->pageIndex > pageIndex)
            --entry->pageIndex;
}

void PDFPageSettings::SetPage(int index, std::unique_ptr<PublishPDFPageSettings> entry)
{
    if (index < 0 || !entry)
        return;
    while (GetCount() < index + 1)
        m_entries.push_back(std::make_unique<PublishPDFPageSettings>(GetCount()));
    auto& slot = m_entries[static_cast<size_t>(index)];
    if (*slot == *entry)
        return;
    slot = std::move(entry);
    m_changed = true;
}

void PDFPageSettings::ClampSlide(const KendrelDoc& document, PublishPDFPageSettings& slide)
{
    const int lastPage = std::max(document.GetPageCount() - 1, 0);
    slide.pageIndex = std::clamp(slide.pageIndex, 0, lastPage);
    const Spread* spread = document.GetSpreadFromModel(slide.pageIndex);
    const int lastLayer = spread ? std::max(spread->GetLayerCount() - 1, 0) : 0;
    for (int32_t& layer : slide.excludedLayers)
        layer = std::clamp(layer, 0, lastLayer);
}

void PDFPageSettings::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    SerializeCountedList(ar, m_entries, [](CArchive& a, std::unique_ptr<PublishPDFPageSettings>& entry) {
        if (!entry)
            entry = std::make_unique<PublishPDFPageSettings>(0);
        entry->Serialize(a);
    });
    if (schema >= 2)
        OCFF::Serialize(ar, m_mediaPath);
    else if (ar.IsLoading())
        m_mediaPath.clear();
}

bool PDFPageSettings::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"PDFMediaPathName", m_mediaPath);
    if (m_entries.empty() && !bag->GetSaveDefaults())
        return true;
    IClassProperty* list = bag->AddProperty(L"PageSettings");
    for (const auto& entry : m_entries)
        entry->GetProperties(list->AddProperty(IClassProperty::ITEM_TAG));
    return true;
}

bool PDFPageSettings::SetProperties(IClassProperty* bag)
{
    m_entries.clear();
    m_mediaPath.clear();
    PropReadStringOrEmpty(bag, L"PDFMediaPathName", m_mediaPath);
    if (IClassProperty* list = bag->GetChild(L"PageSettings"))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            auto entry = std::make_unique<PublishPDFPageSettings>(0);
            entry->SetProperties(item);
            m_entries.push_back(std::move(entry));
        }
    return true;
}
