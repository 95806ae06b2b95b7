#pragma once
// Where exported HTML goes. Text is written in lines split at CR LF (or LF);
// a line end is held back until more text follows, and each new line is
// indented by four blanks per nesting level, at most 20 blanks.
#include <string>
#include <string_view>

class HTMLExportTarget {
public:
    static constexpr int kMaxIndent = 20;

    virtual ~HTMLExportTarget() = default;
    void Write(std::wstring_view text);
    // The held-back line end, if any, is written.
    void FinishLine();
    virtual void WriteComment(std::wstring_view) {}

    int nesting = 0;

protected:
    virtual void WriteRaw(std::wstring_view text) = 0;

private:
    bool m_pendingNewLine = false;
};

// Collects the text in memory (fragments, tests, page bodies).
class HTMLExportStringTarget : public HTMLExportTarget {
public:
    const std::wstring& GetText() const { return m_text; }
    std::wstring TakeText()
    {
        FinishLine();
        return std::move(m_text);
    }

protected:
    void WriteRaw(std::wstring_view text) override { m_text += text; }

private:
    std::wstring m_text;
};
