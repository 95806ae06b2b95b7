#include "objects/tables/CTableProxy.h"

#include "document/core/KendrelDoc.h"
#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableFactory.h"
#include "objects/tables/TableLayout.h"
#include "objects/tables/TableObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/CEventRouter.h"
#include "platform/story/CRoot.h"

using Table::CTable;

VT_IMPLEMENT_SERIAL(CTableProxy, CTable, VERSIONABLE_SCHEMA | 10)

CTableProxy::CTableProxy(const CTableProxy& other)
    : Table::CTable(other), OCCmdStack::INotifyTarget(), m_document(other.m_document)
{
    SetRoot(GetRoot());
    RelinkCells();
}

CTableProxy& CTableProxy::operator=(const CTableProxy& other)
{
    if (this != &other) {
        Table::CTable::operator=(other);
        m_document = other.m_document;
        SetRoot(GetRoot());
        RelinkCells();
    }
    return *this;
}

CTableProxy::~CTableProxy()
{
    StopListening();
}

Kernel::CPtr<Table::CTable> CTableProxy::Clone() const
{
    return Kernel::CPtr<Table::CTable>(new CTableProxy(*this));
}

Table::CFactory& CTableProxy::GetFactory() const
{
    return TableFactory::Get();
}

void CTableProxy::StopListening()
{
    if (m_listenedRoot && m_listener)
        m_listenedRoot->GetEventRouter().Disconnect(m_listener);
    m_listenedRoot = nullptr;
    m_listener = 0;
}

void CTableProxy::SetRoot(Story::CRoot* root)
{
    if (root != m_listenedRoot)
        StopListening();
    Table::CTable::SetRoot(root);
    if (!root || m_listener)
        return;
    m_listenedRoot = root;
    m_listener = root->GetEventRouter().Connect([this](const Story::CEventRouter::Args& args) {
        if (args.event == Story::CEventRouter::kColumnChanged)
            OnStoryChanged(args.column);
    });
}

void CTableProxy::OnStoryChanged(const Story::CColumn* column)
{
    if (m_refreshing)
        return;
    OnChangeStory(column);
    if (!m_document || !HasChanged())
        return;
    if (OCCmdStack* stack = m_document->GetUndoStack())
        stack->AddNotifyTarget(this);
}

void CTableProxy::NotifyCommandEnd()
{
    m_refreshing = true;
    RefreshChangedCells();
    m_refreshing = false;
}

void CTableProxy::RelinkCells()
{
    for (int y = 0; y <= GetLimY(); ++y)
        for (int x = 0; x <= GetLimX(); ++x) {
            auto* cell = dynamic_cast<TableCellProxy*>(GetCell(x, y));
            if (!cell)
                continue;
            if (auto* layout = dynamic_cast<TableLayout*>(cell->GetLayout()))
                layout->SetCell(cell);
        }
}

void CTableProxy::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    Table::CTable::Serialize(ar);
    if (ar.IsLoading())
        m_document = dynamic_cast<KendrelDoc*>(ar.GetDocument());
    RelinkCells();
}

TableObject* CTableProxy::GetTableObjectOfTable(const Table::CTable* table)
{
    return table ? dynamic_cast<TableObject*>(table->GetFrame()) : nullptr;
}
