#pragma once
// A new document with its table formats, for the table dialogs' tests, and
// the messages the dialogs' bad-input checks show.
#include "TableTestFixture.h"

#include "app/tables/gui/InvalidInput.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/TableFormats.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vt::test {

struct TableDialogDoc {
    TableDialogDoc()
    {
        RegisterTableTestClasses();
        RegisterDocumentClasses();
        DocumentStoryRoot::Install();
        EXPECT_TRUE(doc.OnNewDocument());
        formats = ::TableFormats::ForDocument(doc);
        previous = InvalidInput::SetHook([this](const wxString& message) { messages.push_back(message); });
    }
    ~TableDialogDoc() { InvalidInput::SetHook(previous); }
    // A format of the table kind added to the document's collection.
    Table::TableFormat* Add(const wchar_t* name, const wchar_t* comment, bool calendar = false)
    {
        Kernel::CPtr<Table::TableFormat> format(new Table::TableFormat(name));
        format->SetComment(comment);
        format->SetCalendarFormat(calendar);
        formats->Replace(format);
        return format.get();
    }

    KendrelDoc doc;
    ::TableFormats* formats = nullptr;
    std::vector<wxString> messages;
    InvalidInput::Hook previous;
};

} // namespace vt::test

#define VT_NEED_DISPLAY()                                                                                             \
    if (!std::getenv("DISPLAY"))                                                                                      \
    GTEST_SKIP() << "no display"
