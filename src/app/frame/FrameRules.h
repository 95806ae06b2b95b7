#pragma once
// Decisions of the main frame that depend only on settings and state.
#include <string>

namespace FrameRules {

// The theme of the "UI Theme" setting; a value outside 0 to 7 takes 1.
int ThemeIndex(int setting);
// The theme's name; index 7 has no theme of its own and shows theme 1.
const wchar_t* ThemeName(int index);

// Whether the "Sites" bar of document tabs shows, for the "Publications
// Toolbar" setting (0 never, 1 with two documents or more, 2 always);
// never in print preview.
bool ShowSitesBar(int setting, bool inPrintPreview, int tabCount);

// The title a document shows: " *" after it while modified.
std::wstring DisplayTitle(const std::wstring& title, bool modified);

} // namespace FrameRules
