#pragma once
// The formats a root's stories are pasted and imported from, in the order
// they are preferred: the host adds its own, then the engine's defaults.

#include "platform/story/CImportFormat.h"

#include <vector>

namespace Story {

class CRoot;

class CImporter {
public:
    // The object factory is the host's (anchored objects); neither is owned.
    CImporter(CRoot* root, void* objectFactory) : m_root(root), m_objectFactory(objectFactory) {}

    void AddFormat(Kernel::CPtr<const CImportFormat> format);
    // The engine's formats: the named-property form (unless the host added
    // it already), Rich Text Format, Word 2007 documents, then plain text;
    // with `native`, the engine's archive form under its own clipboard name too.
    void AddDefaultFormats(bool native);
    const std::vector<Kernel::CPtr<const CImportFormat>>& GetFormats() const { return m_formats; }
    // Null when no format has the clipboard name.
    const CImportFormat* FindFormat(const std::string& clipboardName) const;
    const CImportFormat* FindPlainFormat() const;
    // The first format, in order, among those offered that reads the data.
    bool Import(const std::vector<std::pair<std::string, std::string>>& offered, CStory::Fragment& piece) const;

    CRoot* GetRoot() const { return m_root; }
    void* GetObjectFactory() const { return m_objectFactory; }

private:
    CRoot* m_root;
    void* m_objectFactory;
    std::vector<Kernel::CPtr<const CImportFormat>> m_formats;
};

} // namespace Story
