#pragma once
// A new site document, filled by the test, saved into a folder and opened
// again in another document, with every class of the program registered.
#include "app/startup/StartupRegistrations.h"
#include "document/core/KendrelDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt::test {

inline void SaveAndReopen(const std::filesystem::path& path, const std::function<void(KendrelDoc&)>& fill,
                          KendrelDoc& back)
{
    RegisterAllClasses();
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        fill(doc);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(path));
}

} // namespace vt::test
