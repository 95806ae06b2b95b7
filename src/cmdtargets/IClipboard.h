#pragma once
// The system clipboard as the clipboard commands use it: the program's own
// object format, plus plain text and a PNG picture for other programs. The
// window layer implements it on the toolkit's clipboard; without one the
// commands use a clipboard of their own process.
#include <optional>
#include <string>

struct ClipboardContent {
    std::string objects; // the program's own format; empty when absent
    std::string style;   // the object style Paste Format applies; empty when absent
    std::wstring text;
    std::string png;
};

class IClipboard {
public:
    // The format name other programs see for the program's own data.
    static constexpr const char* kObjectFormat = "application/x-veltora-objects";
    static constexpr const char* kStyleFormat = "application/x-veltora-style";

    virtual ~IClipboard() = default;
    // Replaces what the clipboard holds; false when it cannot be opened.
    virtual bool Put(const ClipboardContent& content) = 0;
    virtual bool HasObjects() = 0;
    // The program's own data, when the clipboard holds it.
    virtual std::optional<std::string> GetObjects() = 0;
    virtual bool HasStyle() = 0;
    virtual std::optional<std::string> GetStyle() = 0;
};

// Holds the content within the process.
class MemoryClipboard : public IClipboard {
public:
    bool Put(const ClipboardContent& content) override
    {
        m_content = content;
        return true;
    }
    bool HasObjects() override { return !m_content.objects.empty(); }
    std::optional<std::string> GetObjects() override { return Held(m_content.objects); }
    bool HasStyle() override { return !m_content.style.empty(); }
    std::optional<std::string> GetStyle() override { return Held(m_content.style); }
    const ClipboardContent& GetContent() const { return m_content; }

private:
    static std::optional<std::string> Held(const std::string& bytes)
    {
        if (bytes.empty())
            return std::nullopt;
        return bytes;
    }
    ClipboardContent m_content;
};
