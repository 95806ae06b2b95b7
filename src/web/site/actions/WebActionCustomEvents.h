#pragma once
// The events offered for a custom action: a list of name and description
// pairs, "name=description" joined by "|". Each entry is shown as
// "name (description)" and keeps where its name starts in the list, so the
// name stored on OK is read back from the list itself.
#include <string>
#include <vector>

class WebActionCustomEvents {
public:
    // String-table ids of the list and of the messages of the custom dialog.
    static constexpr unsigned kEventListId = 6185;
    static constexpr unsigned kNoEventMessageId = 6184; // "Select a JavaScript event to trigger this action"
    static constexpr unsigned kNoCodeMessageId = 6182;  // "Enter the JavaScript code to run when this action is triggered"

    struct Item {
        std::wstring label;
        size_t position; // where the name starts in the list
    };

    // The list of the string table (its built-in text when the table lacks it).
    WebActionCustomEvents();
    explicit WebActionCustomEvents(std::wstring list);

    const std::vector<Item>& GetItems() const { return m_items; }
    // The entry whose name is the event (case-sensitive), or -1.
    int FindEvent(const std::wstring& event) const;
    // The name of an entry, read from the list up to the next "=".
    std::wstring GetEventName(int index) const;
    // The event OK stores: the selected entry's name, else the typed text.
    std::wstring ChooseEvent(int selected, const std::wstring& typed) const;
    // 0 when an action with these values may be stored; else the id of the
    // message to show (the event first, then the code).
    static unsigned Validate(const std::wstring& event, const std::wstring& code);

private:
    std::wstring m_list;
    std::vector<Item> m_items;
};
