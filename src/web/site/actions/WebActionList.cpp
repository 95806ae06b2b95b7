#include "web/site/actions/WebActionList.h"

#include "document/core/PropertyBagHelpers.h"

VT_IMPLEMENT_DYNCREATE(WebActionList, CObject)

WebActionList::WebActionList(const WebActionList& other) : IPropHandler(other), CObject(other)
{
    Assign(other);
}

WebActionList& WebActionList::operator=(const WebActionList& other)
{
    Assign(other);
    return *this;
}

void WebActionList::Add(std::unique_ptr<WebAction> action)
{
    if (action)
        m_actions.push_back(std::move(action));
}

void WebActionList::AddCopy(const WebAction& action)
{
    Add(action.Clone());
}

void WebActionList::Assign(const WebActionList& other)
{
    if (&other == this)
        return;
    Actions copies;
    copies.reserve(other.m_actions.size());
    for (const auto& action : other.m_actions)
        copies.push_back(action->Clone());
    m_actions = std::move(copies);
}

std::unique_ptr<WebActionList> WebActionList::Clone() const
{
    return std::make_unique<WebActionList>(*this);
}

bool WebActionList::IsEqual(const WebActionList& other) const
{
    if (m_actions.size() != other.m_actions.size())
        return false;
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_actions[i]->IsEqual(*other.m_actions[i]))
            return false;
    return true;
}

void WebActionList::WriteScripts(const WebActionScriptContext& context) const
{
    for (const auto& action : m_actions)
        action->WriteScript(context);
}

bool WebActionList::GetProperties(IClassProperty* node) const
{
    for (const auto& action : m_actions)
        WritePropertyObject(node, IClassProperty::ITEM_TAG, action.get(), PROP_WRITE_EMPTY);
    return true;
}

bool WebActionList::SetProperties(IClassProperty* node)
{
    m_actions.clear();
    for (IClassProperty* item : node->GetChildren(IClassProperty::ITEM_TAG)) {
        WebAction* action = nullptr;
        int error = 0;
        // Items of unknown classes, or of classes that are no actions, are
        // dropped and leave no gap.
        if (item->HoldsObject() && ReadPropertyObject(item, nullptr, action, nullptr, error))
            m_actions.emplace_back(action);
    }
    return true;
}
