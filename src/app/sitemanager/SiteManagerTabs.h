#pragma once
// The Site Manager's tabs: each tab's tree label, the description shown in
// the title strip, its template id, the start number its commands open it
// at and the group head it sits under.
#include <span>

struct SiteManagerTab {
    const wchar_t* title;
    const wchar_t* description;
    int templateId;
    int start;
    int group; // template id of the group head, 0 at the top level
};

class SiteManagerTabs {
public:
    // Every tab in creation order.
    static std::span<const SiteManagerTab> All();
    // The tab with that template id, or null.
    static const SiteManagerTab* ByTemplate(int templateId);
    // The template id a start number opens, 0 for none. -1 opens the last
    // shown tab.
    static int TemplateForStart(int start, int lastShownTemplate);
    // Index into `shown` (template ids in tree order) of the tab a start
    // number selects; 0 (the first entry) when it names no shown tab.
    static int IndexForStart(std::span<const int> shown, int start, int lastShownTemplate);

    static constexpr int kDialogTemplate = 10814;
    static constexpr int kPageGroup = 10753;
    static constexpr int kMasterGroup = 10661;
    static constexpr int kHtmlGroup = 10620;
};
