#include "text/TextFilterManager.h"

#include <gtest/gtest.h>

TEST(TextFilterManagerTest, TheEnginesFormatsAreFoundByIndexAndExtension)
{
    TextFilterManager manager;
    ASSERT_EQ(manager.GetFormats().size(), 4u);
    EXPECT_EQ(manager.GetFormatGuid(1), L"{AEF8F905-40C8-46E0-AE70-FF3481FDF922}");
    EXPECT_EQ(manager.GetFormatGuid(-1), L"");
    EXPECT_EQ(manager.GetFormatGuid(4), L"");
    EXPECT_EQ(manager.FindFormatByExtension("notes.TXT").name, L"Text File");
    EXPECT_EQ(manager.FindFormatByExtension("report.docx").name, L"Word 2007 Format");
    EXPECT_EQ(manager.FindFormatByExtension("photo.jpg").id, L"");
    EXPECT_EQ(manager.GetOutputType(manager.GetFormatGuid(2)), manager.GetFormatGuid(2));
    EXPECT_EQ(manager.ConvertFile("out.rtf", "in.rtf", manager.GetFormatGuid(2)), TextFilterManager::kNoFilter);
    EXPECT_EQ(manager.BuildFileFilter(),
              L"Scrivane (*.zpt)|*.zpt|Text File (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf|Word 2007 Format "
              L"(*.docx)|*.docx|All Text Files|*.zpt;*.txt;*.rtf;*.docx|All Files|*.*||");

    EXPECT_EQ(manager.GetCurrentFormatIndex(), 4);  // none yet
    manager.SetCurrentFormat(manager.GetFormatGuid(3));
    TextFilterManager later;
    later.LoadSettings();
    EXPECT_EQ(later.GetCurrentFormatIndex(), 3);
}
