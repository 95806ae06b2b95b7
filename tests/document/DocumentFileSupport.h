#pragma once
// Site documents for the file tests: a prompt that records what the document
// tells the user and answers as told, and a small site with pages, a master
// and objects.
#include "document/Layer.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <memory>
#include <string>
#include <vector>

namespace vt::test {

class RecordingPrompt : public IDocumentPrompt {
public:
    RecordingPrompt() { SetDocumentPrompt(this); }
    ~RecordingPrompt() override { SetDocumentPrompt(nullptr); }
    RecordingPrompt(const RecordingPrompt&) = delete;
    RecordingPrompt& operator=(const RecordingPrompt&) = delete;

    void ShowMessage(const std::wstring& text, Icon) override { messages.push_back(text); }
    bool AskRetry(const std::wstring& text) override
    {
        messages.push_back(text);
        return retries-- > 0;
    }
    bool AskYesNo(const std::wstring& text) override
    {
        messages.push_back(text);
        return yes;
    }
    int AskYesNoCancel(const std::wstring& text) override
    {
        messages.push_back(text);
        return yes ? 1 : 0;
    }
    int AskOverwriteVersion(const std::wstring& text) override
    {
        messages.push_back(text);
        return overwriteAnswer;
    }
    bool AskSaveFileName(std::filesystem::path& path, bool) override
    {
        if (saveAs.empty())
            return false;
        path = saveAs;
        return true;
    }
    bool Said(const std::wstring& part) const
    {
        for (const std::wstring& m : messages)
            if (m.find(part) != std::wstring::npos)
                return true;
        return false;
    }

    std::vector<std::wstring> messages;
    int retries = 0;
    bool yes = false;
    int overwriteAnswer = 2;
    std::filesystem::path saveAs;
};

// Pictures at their own places, so the objects differ from one another.
inline void AddObjects(Spread& spread, int count, int seed)
{
    for (int i = 0; i < count; ++i) {
        auto* object = new BitmapObject();
        object->SetTransform(O2DLtTranslate(1000.0 * i + seed, 500.0 * seed + i));
        spread.GetTopLayer()->AppendChild(object);
    }
}

// Replaces the spreads by a master spread and `pages` page spreads of one
// page each, every page showing the master, with `objects` pictures a page.
inline void BuildSite(KendrelDoc& doc, int pages, int objects)
{
    doc.RemoveAllSpreads();
    doc.RemoveAllMasterSpreads();
    auto* master = new Spread(&doc, 0);
    doc.InsertMasterSpread(master);
    master->InsertPage(std::make_unique<Page>(), nullptr);
    AddObjects(*master, 2, 7);
    for (int p = 0; p < pages; ++p) {
        auto* spread = new Spread(&doc, p);
        doc.InsertSpread(spread);
        spread->InsertPage(std::make_unique<Page>(CRect(0, 0, 612000 + p, 792000), p % 2 == 1), master);
        AddObjects(*spread, objects, p);
    }
}

} // namespace vt::test
