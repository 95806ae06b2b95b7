#include "commands/pages/ChangeAllPageSizesCmd.h"

#include "document/DocModel.h"
#include "document/core/KendrelDoc.h"

ChangeAllPageSizesCmd::ChangeAllPageSizesCmd(KendrelDoc* document, const PageSize& size, bool portrait)
    : m_document(document), m_size(size), m_portrait(portrait)
{
}

void ChangeAllPageSizesCmd::Swap()
{
    auto* model = m_document ? dynamic_cast<DocModel*>(m_document->GetDocModel()) : nullptr;
    if (!model)
        return;
    const PageSize size = model->GetPageSizeRecord();
    const bool portrait = model->IsPortrait();
    model->SetPageSizeAndOrientation(m_size, m_portrait, true);
    m_document->SetModifiedFlag(true);
    m_size = size;
    m_portrait = portrait;
}
