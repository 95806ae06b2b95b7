#pragma once
// What the e-book export needs besides the document: the book's metadata,
// how tables, lists, pictures and fonts are written, and which paragraph
// styles start chapters, give contents entries or are left out. A document
// keeps one record ("ePubOptions"); every other holder works on a copy.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class KendrelDoc;

namespace EPub {

class Options : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Options)

public:
    // The picture container the export writes by default.
    static constexpr wchar_t kPngFormat[] = L"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}";

    // A new record has a new uuid, and the uuid's text as its identifier.
    Options();
    Options(const Options& other) : IPropHandler(), CObject() { Copy(other); }
    Options& operator=(const Options& other)
    {
        Copy(other);
        return *this;
    }
    // Every field, those not stored included.
    void Copy(const Options& other);

    // The document's record, made on first use: a new one leaves out the
    // styles that make the current contents. Null when the class is not
    // registered (the document could not store it).
    static Options* Of(KendrelDoc& document);
    // Replaces the document's record by a copy.
    static void Set(KendrelDoc& document, const Options& options);

    bool IsExcluded(const std::wstring& style) const;
    bool IsChapter(const std::wstring& style) const;
    bool IsBookmark(const std::wstring& style) const;
    // The style's contents level; 0 for a style without one.
    int GetLevel(const std::wstring& style) const;

    // Not stored: the export sets it from the document's text language.
    int32_t language = 2057;
    std::wstring rights;
    // 32 hexadecimal digits.
    std::wstring uuid;
    std::wstring ident;
    std::wstring source;
    std::wstring publisher;
    std::wstring title;
    std::wstring subject;
    std::wstring author;
    // The cover picture's file.
    std::wstring cover;
    int32_t resolution = 96;
    bool listsAsText = false;
    bool numListsAsText = false;
    bool showDocument = true;
    // 0 tables as XHTML tables, others as pictures.
    int32_t tableHandling = 0;
    // 0 compatible pictures may be stored unchanged, others re-encoded.
    int32_t imageHandling = 0;
    // 0 none, 1 ISBN, 2 another book id.
    int32_t identType = 0;
    std::wstring rasterExportFormat = kPngFormat;
    int32_t paletteType = 1;
    int32_t compression = 5;
    bool embedFonts = true;
    // Not stored: a trial export that renders and stores no picture.
    bool sizingRun = false;
    std::vector<std::wstring> excludedStyles;
    std::map<std::wstring, int32_t> styleLevels;
    std::vector<std::wstring> chapterStyles;
    std::vector<std::wstring> bookmarkStyles;

    // The record lives in the document's named properties only.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "EPubOptions"; }
};

} // namespace EPub
