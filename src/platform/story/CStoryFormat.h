#pragma once
// What import and export formats of stories share: the name under which a
// format is put on the clipboard, its description, and the file extensions
// that hold it ("*.ext;*.ext", empty when none).

#include "platform/kernel/CRefCount.h"

#include <string>

namespace Story {

class CStoryFormat : public Kernel::CRefCount {
public:
    CStoryFormat(std::string clipboardName, std::wstring description, std::wstring extensions)
        : m_clipboardName(std::move(clipboardName)), m_description(std::move(description)),
          m_extensions(std::move(extensions))
    {
    }
    const std::string& GetClipboardName() const { return m_clipboardName; }
    const std::wstring& GetDescription() const { return m_description; }
    const std::wstring& GetExtensions() const { return m_extensions; }
    // Plain text carries no attributes.
    virtual bool IsPlain() const { return false; }

private:
    std::string m_clipboardName;
    std::wstring m_description;
    std::wstring m_extensions;
};

} // namespace Story
