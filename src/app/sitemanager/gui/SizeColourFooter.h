#pragma once
// The footer controls the General tabs share: a width and a height box
// (taken on Enter) and a selection colour button, each for the ticked rows.
#include <cstdint>
#include <functional>

class wxBoxSizer;
class wxString;
class wxWindow;

struct SizeColourFooter {
    static void Add(wxWindow* tab, wxBoxSizer* footer, std::function<bool(bool width, const wxString& text)> size,
                    std::function<void(uint32_t colour)> colour);
};
