#include "document/styling/AppearanceCmd.h"

#include "attributes/ObStyle.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

namespace {

std::vector<std::unique_ptr<ObStyle>> StylesOf(const std::vector<DrawObject*>& objects)
{
    std::vector<std::unique_ptr<ObStyle>> styles;
    for (DrawObject* o : objects)
        styles.push_back(o->GetObjectStyle() ? std::make_unique<ObStyle>(*o->GetObjectStyle()) : nullptr);
    return styles;
}

} // namespace

AppearanceCmd::AppearanceCmd(std::wstring description, Change change)
    : m_description(std::move(description)), m_change(std::move(change))
{
}

AppearanceCmd::~AppearanceCmd() = default;

void AppearanceCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_objects.clear();
    for (const Selection::Entry& e : selection.GetEntries())
        m_objects.push_back(e.object);
    m_before.CaptureOnly(selection, true);
    m_stylesBefore = StylesOf(m_objects);
    for (DrawObject* o : m_objects)
        m_change(*o);
    m_after.CaptureOnly(selection, true);
    m_stylesAfter = StylesOf(m_objects);
    NotifyViews(7);
}

void AppearanceCmd::Restore(ObjectPositions& positions, const std::vector<std::unique_ptr<ObStyle>>& styles)
{
    positions.ApplyAll(true);
    for (size_t i = 0; i < m_objects.size() && i < styles.size(); ++i)
        m_objects[i]->SetObjectStyle(styles[i] ? new ObStyle(*styles[i]) : nullptr);
    NotifyViews(7);
}

void AppearanceCmd::Undo()
{
    Restore(m_before, m_stylesBefore);
}

void AppearanceCmd::Redo()
{
    Restore(m_after, m_stylesAfter);
}
