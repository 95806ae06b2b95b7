#include "app/tables/TablePreviewHelper.h"

#include "objects/tables/TableObject.h"
#include "objects/text/TextNames.h"
#include "platform/table/CTable.h"

TablePreviewHelper::TablePreviewHelper(KendrelDoc* document) : m_document(document) {}

TablePreviewHelper::~TablePreviewHelper()
{
    DropSample();
}

void TablePreviewHelper::DropSample()
{
    if (!m_sample)
        return;
    // The cells' texts leave the document's story root with the sample.
    m_sample->GetTable()->SetRoot(nullptr);
    m_sample.reset();
}

std::vector<std::wstring> TablePreviewHelper::SampleTexts()
{
    const std::wstring text = TextNames::Format(kSampleTextId,
                                                L" |North|South|East|Total\nJan|1.25|0.5|3.11|4.86\nFeb|3.50|2.5|1|7\n"
                                                L"Mar|4.00|3.33|0|7.33\nTotal|8.75|6.33|4.11|19.19",
                                                {});
    std::vector<std::wstring> pieces(1);
    for (wchar_t c : text) {
        if (c == L'|' || c == L'\n')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

bool TablePreviewHelper::UpdatePreview(int kind, const Table::TableFormat* format, int binding)
{
    if (m_sample && kind == m_kind && binding == m_binding) {
        m_sample->SetTableFormat(format, true);
        m_sample->Recompose();
        OnSampleRedraw();
        return true;
    }
    m_kind = kind;
    m_binding = binding;
    DropSample();
    const bool built = kind == kTableKind && BuildTableSample(format);
    OnSampleChanged();
    if (built)
        FitPreview();
    return built;
}

bool TablePreviewHelper::BuildTableSample(const Table::TableFormat* format)
{
    m_sample = std::make_unique<TableObject>();
    m_sample->InitialiseInRect(m_bounds);
    // The sample keeps its own name: the document's table counter is not
    // advanced by a preview.
    if (!m_sample->CreateTable(m_document, kSampleSize, kSampleSize, true)) {
        DropSample();
        return false;
    }
    m_sample->SetTableFormat(format, true);
    m_sample->SetBinding(m_binding);
    Table::CTable& table = *m_sample->GetTable();
    for (int i = 1; i <= kSampleSize; ++i) {
        table.SetPosX(i, i * kColumnStep);
        table.SetPosY(i, i * kRowStep);
    }
    const std::vector<std::wstring> texts = SampleTexts();
    for (size_t i = 0; i < texts.size() && i < static_cast<size_t>(kSampleSize * kSampleSize); ++i)
        if (Table::CCell* cell = table.GetCell(static_cast<int>(i) % kSampleSize, static_cast<int>(i) / kSampleSize))
            cell->SetText(texts[i]);
    return true;
}

void TablePreviewHelper::FitPreview()
{
    if (!m_sample)
        return;
    const CRect box = m_sample->GetTable()->GetBBox();
    m_sample->SetSize(CSize(box.Width(), box.Height()));
    m_sample->Recompose();
    OnSampleRedraw();
}
