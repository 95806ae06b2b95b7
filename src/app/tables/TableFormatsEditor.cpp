#include "app/tables/TableFormatsEditor.h"

#include "app/tables/FormatNames.h"
#include "platform/table/TableFormats.h"

#include <algorithm>

TableFormatsEditor::TableFormatsEditor(Table::TableFormats& formats, bool calendar, const Table::TableFormat* show)
    : m_formats(formats), m_calendar(calendar)
{
    Fill(show ? show : formats.GetDefaultFormat(calendar));
    ResetHistory();
    if (m_selected < 0 && !m_listed.empty())
        m_selected = 0;
    if (m_selected >= 0)
        LoadSelected();
}

void TableFormatsEditor::Fill(const Table::TableFormat* select)
{
    m_listed.clear();
    m_selected = -1;
    for (const auto& format : m_formats) {
        if (format->IsCalendarFormat() != m_calendar)
            continue;
        if (select && format->MatchesGuid(select->GetGuid()))
            m_selected = static_cast<int>(m_listed.size());
        m_listed.push_back(format.get());
    }
}

std::vector<std::wstring> TableFormatsEditor::GetNames() const
{
    std::vector<std::wstring> names;
    for (const Table::TableFormat* format : m_listed)
        names.push_back(format->GetName());
    return names;
}

const Table::TableFormat* TableFormatsEditor::GetSelectedFormat() const
{
    return m_selected >= 0 && m_selected < static_cast<int>(m_listed.size()) ? m_listed[static_cast<size_t>(m_selected)]
                                                                             : nullptr;
}

bool TableFormatsEditor::IsSelectedProtected() const
{
    const Table::TableFormat* format = GetSelectedFormat();
    return format && format->IsProtected();
}

void TableFormatsEditor::ResetHistory()
{
    m_undo.clear();
    m_redo.clear();
    m_modified = false;
}

TableFormatsEditor::Ptr TableFormatsEditor::Snapshot()
{
    return m_working ? m_working->Clone() : Ptr(new Table::TableFormat);
}

void TableFormatsEditor::SetSidePage(std::function<void(Table::TableFormat&)> save,
                                     std::function<void(const Table::TableFormat&)> load)
{
    m_saveSide = std::move(save);
    m_loadSide = std::move(load);
    if (m_working && m_loadSide)
        m_loadSide(*m_working);
}

void TableFormatsEditor::SavePages(Table::TableFormat& format)
{
    m_page.SaveToFormat(format);
    if (m_saveSide)
        m_saveSide(format);
}

void TableFormatsEditor::LoadPages(const Table::TableFormat& format)
{
    m_page.LoadFromFormat(format);
    if (m_loadSide)
        m_loadSide(format);
}

const Table::TableFormat& TableFormatsEditor::UpdateWorking()
{
    if (!m_working)
        m_working = Ptr(new Table::TableFormat);
    SavePages(*m_working);
    m_working->SetComment(m_comment);
    return *m_working;
}

void TableFormatsEditor::LoadSelected()
{
    const Table::TableFormat* format = GetSelectedFormat();
    if (!format)
        return;
    m_working = format->Clone();
    LoadPages(*m_working);
    m_comment = m_working->GetComment();
}

void TableFormatsEditor::AskAboutEdits()
{
    if (!m_modified)
        return;
    if (m_ask && m_ask())
        Save();
    else
        ResetHistory();
}

void TableFormatsEditor::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(m_listed.size()))
        return;
    AskAboutEdits();
    m_selected = index;
    LoadSelected();
}

void TableFormatsEditor::NotifyEdited()
{
    m_modified = true;
    m_redo.clear();
    // The state as of the last preview update.
    m_undo.push_back(Snapshot());
}

bool TableFormatsEditor::Undo()
{
    if (m_undo.empty())
        return false;
    UpdateWorking();
    m_redo.push_back(m_working);
    m_working = m_undo.back();
    m_undo.pop_back();
    LoadPages(*m_working);
    m_comment = m_working->GetComment();
    if (m_undo.empty())
        m_modified = false;
    return true;
}

bool TableFormatsEditor::Redo()
{
    if (m_redo.empty())
        return false;
    UpdateWorking();
    m_undo.push_back(m_working);
    m_working = m_redo.back();
    m_redo.pop_back();
    LoadPages(*m_working);
    m_comment = m_working->GetComment();
    m_modified = true;
    return true;
}

void TableFormatsEditor::StoreEdits(int index)
{
    if (index < 0 || index >= static_cast<int>(m_listed.size()))
        return;
    Table::TableFormat* format = m_listed[static_cast<size_t>(index)];
    Ptr& copy = m_edited[format->GetGuid()];
    if (!copy) {
        copy = format->Clone();
        m_listed[static_cast<size_t>(index)] = copy.get();
    }
    SavePages(*copy);
    copy->SetComment(m_comment);
    // The protection is the original's: a copy never becomes editable.
    copy->SetProtected(format->IsProtected());
}

void TableFormatsEditor::Save()
{
    if (IsSelectedProtected())
        return;
    StoreEdits(m_selected);
    ResetHistory();
}

void TableFormatsEditor::SaveAs(const std::wstring& name)
{
    for (size_t i = 0; i < m_listed.size(); ++i) {
        if (!FormatNamesEqual(m_listed[i]->GetName(), name))
            continue;
        // Another format's contents never overwrite a protected one.
        if (m_listed[i]->IsProtected())
            return;
        m_selected = static_cast<int>(i);
        StoreEdits(m_selected);
        ResetHistory();
        return;
    }
    Ptr made(new Table::TableFormat(name));
    made->SetCalendarFormat(m_calendar);
    m_edited[made->GetGuid()] = made;
    m_listed.push_back(made.get());
    m_selected = static_cast<int>(m_listed.size()) - 1;
    StoreEdits(m_selected);
    ResetHistory();
}

void TableFormatsEditor::New(const std::wstring& name, int copyFrom)
{
    if (copyFrom < 0 || copyFrom >= static_cast<int>(m_listed.size()))
        return;
    Ptr made = m_listed[static_cast<size_t>(copyFrom)]->CreateBasedOn(name);
    m_edited[made->GetGuid()] = made;
    m_listed.push_back(made.get());
    // Edits still unsaved when asked are stored into the new format.
    m_selected = static_cast<int>(m_listed.size()) - 1;
    Select(m_selected);
}

bool TableFormatsEditor::Delete()
{
    const Table::TableFormat* format = GetSelectedFormat();
    if (!format || format->IsProtected())
        return false;
    m_modified = false;
    const OCGuid guid = format->GetGuid();
    if (m_formats.GetByGuid(guid))
        m_deleted.push_back(guid);
    m_listed.erase(m_listed.begin() + m_selected);
    // The copy goes after the list no longer points at it.
    m_edited.erase(guid);
    if (m_listed.empty()) {
        m_selected = -1;
        m_working.reset();
        return true;
    }
    Select(std::max(0, m_selected - 1));
    return true;
}

TableFormatsEditor::Changes TableFormatsEditor::TakeChanges()
{
    AskAboutEdits();
    Changes changes;
    for (auto& [guid, copy] : m_edited) {
        changes.changed.push_back(copy);
        // The list may still show the copy.
        m_made.push_back(copy);
    }
    m_edited.clear();
    changes.deleted = std::move(m_deleted);
    m_deleted.clear();
    return changes;
}

void TableFormatsEditor::ApplyToCollection()
{
    const Table::TableFormat* selected = GetSelectedFormat();
    const OCGuid keep = selected ? selected->GetGuid() : OCGuid();
    Changes changes = TakeChanges();
    for (const OCGuid& guid : changes.deleted)
        if (Table::TableFormat* held = m_formats.GetByGuid(guid))
            m_formats.Remove(held);
    for (Ptr& format : changes.changed)
        m_formats.Replace(format);
    Table::TableFormat probe;
    probe.SetGuid(keep);
    Fill(selected ? &probe : nullptr);
    if (m_selected < 0 && !m_listed.empty())
        m_selected = 0;
    ResetHistory();
    LoadSelected();
}
