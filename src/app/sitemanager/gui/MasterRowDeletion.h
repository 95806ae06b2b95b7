#pragma once
// Deleting a master page from a master tab's row: asked first, the tab's
// edits written before as their own step, the rows filled again after.
#include <functional>
#include <string>

class KendrelDoc;
class WebPageManagerListCtrlPage;

namespace MasterRowDeletion {

std::wstring Question(const std::wstring& label);
// `ask` null asks with a message box.
bool Delete(WebPageManagerListCtrlPage& tab, KendrelDoc& document, int master, const std::wstring& label,
            const std::function<bool(const std::wstring&)>& ask);

} // namespace MasterRowDeletion
