#pragma once
// The text of one public holiday or personal event in a calendar's day
// cell. The calendar deletes and writes them again whenever a day's events
// are refreshed.
#include "platform/story/CGlyphField.h"

#include <string>

class GlyphFieldCalendarEvent : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldCalendarEvent";

    GlyphFieldCalendarEvent() = default;
    GlyphFieldCalendarEvent(bool userEvent, std::wstring text) : m_text(std::move(text)), m_userEvent(userEvent) {}

    const std::wstring& GetText() const { return m_text; }
    bool IsUserEvent() const { return m_userEvent; }
    static std::wstring GetDescription();
    std::wstring Expand() const override;
    bool IsEqual(const GlyphFieldCalendarEvent& other) const
    {
        return m_text == other.m_text && m_userEvent == other.m_userEvent;
    }
    size_t GetHash() const;

    // "text" unless empty, "userEvent" unless false.
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    std::wstring m_text;
    bool m_userEvent = false;
};
