#include "commands/pages/GuideCmd.h"

#include "document/Layer.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kGuidesChanged = 73, kGuideDone = 89, kGuideRedone = 90, kGuideUndone = 91 };
}

GuideCmd::GuideCmd(int kind, int index, int32_t newPosition, int32_t oldPosition, bool vertical, Layer* layer)
    : m_kind(kind), m_index(index), m_newPosition(newPosition), m_oldPosition(oldPosition), m_vertical(vertical),
      m_layer(layer)
{
}

std::wstring GuideCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kMove:
        return L"Move Guide";
    case kAdd:
        return L"Add Guide";
    case kDelete:
        return L"Delete Guide";
    default:
        return std::wstring();
    }
}

void GuideCmd::Hint(int hint)
{
    if (KendrelDoc* document = m_layer ? m_layer->GetDocument() : nullptr) {
        document->OnHint(kGuidesChanged, nullptr);
        document->OnHint(hint, nullptr);
    }
}

void GuideCmd::Apply(int hint)
{
    if (!m_layer)
        return;
    switch (m_kind) {
    case kMove:
        if (m_layer->GetGuide(m_vertical, m_index, m_oldPosition))
            m_layer->MoveGuide(m_vertical, m_index, m_newPosition);
        break;
    case kAdd:
        // A guide already there stays, and so undo must leave it.
        {
            int existing = 0;
            m_added = !m_layer->FindGuide(m_vertical, m_newPosition, existing);
        }
        if (m_added)
            m_layer->AddGuide(m_vertical, m_newPosition);
        break;
    case kDelete:
        if (m_layer->GetGuide(m_vertical, m_index, m_oldPosition))
            m_layer->RemoveGuide(m_vertical, m_index);
        break;
    default:
        break;
    }
    Hint(hint);
}

void GuideCmd::Do()
{
    Apply(kGuideDone);
}

void GuideCmd::Redo()
{
    Apply(kGuideRedone);
}

void GuideCmd::Undo()
{
    if (!m_layer)
        return;
    switch (m_kind) {
    case kMove: {
        int index = m_index;
        if (m_layer->FindGuide(m_vertical, m_newPosition, index))
            m_layer->MoveGuide(m_vertical, index, m_oldPosition);
        break;
    }
    case kAdd:
        if (m_added)
            m_layer->RemoveGuideAtPosition(m_vertical, m_newPosition);
        break;
    case kDelete:
        m_layer->AddGuide(m_vertical, m_oldPosition);
        break;
    default:
        break;
    }
    Hint(kGuideUndone);
}
