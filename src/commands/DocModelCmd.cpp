#include "commands/DocModelCmd.h"

#include "document/DocModel.h"
#include "document/core/KendrelDoc.h"

namespace {
constexpr unsigned kHoldsPageSize = 1;
}

void DocModelCmd::SetPageSize(const PageSize& size)
{
    m_pageSize = size;
    m_flags |= kHoldsPageSize;
}

void DocModelCmd::Redo()
{
    auto* model = m_document ? dynamic_cast<DocModel*>(m_document->GetDocModel()) : nullptr;
    if (!(m_flags & kHoldsPageSize) || !model)
        return;
    const PageSize aside = model->GetPageSizeRecord();
    model->AssignPageSize(m_pageSize);
    m_pageSize = aside;
}
