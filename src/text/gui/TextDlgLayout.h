#pragma once
// Small layout helpers the text dialogs share.
#include <wx/string.h>

#include <functional>
#include <string>

class wxDialog;
class wxFlexGridSizer;
class wxTextCtrl;
class wxWindow;

// A label and a text field in the next row of a two-column grid.
wxTextCtrl* AddLabelledText(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, const std::wstring& value);
// The field's text without spaces at either end.
std::wstring TrimmedValue(const wxTextCtrl* field);
// The button ends the dialog with its id only when `check` finds nothing
// to say; otherwise the dialog says it and stays open.
void BindCheckedButton(wxDialog* dialog, int id, std::function<std::wstring()> check);
