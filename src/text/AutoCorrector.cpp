#include "text/AutoCorrector.h"

#include "platform/common/config/OCAppUserFile.h"
#include "text/SpellChecker.h"

namespace {

std::filesystem::path SettingsFile()
{
    return OCAppUserFile::Instance().GetUserFolderName(L"Languages", false) / "AutoCorrect.txt";
}

} // namespace

AutoCorrector::AutoCorrector(StepSink sink, SpellChecker* spellChecker)
    : m_sink(std::move(sink)), m_spellChecker(spellChecker)
{
    AddDefaultRules();
}

void AutoCorrector::RunCommand(Story::CCmd* command, Story::CSelection* selection)
{
    (void)selection;
    if (!m_group)
        m_group.reset(new Story::CCmdGroup(command->GetStory(), nullptr, GetCommandSessionName()));
    m_group->AddDo(command);
}

void AutoCorrector::EndCommandSession()
{
    if (!m_group)
        return;
    Kernel::CPtr<Story::CCmdGroup> group = std::move(m_group);
    if (group->GetCount() > 0 && group->Do() && m_sink)
        m_sink(group.get());
}

bool AutoCorrector::IsWordValid(const std::wstring& word, const std::wstring& language)
{
    if (m_spellChecker && m_spellChecker->CheckWord(word, language))
        return true;
    return AutoCorrectEngine::IsWordValid(word, language);
}

void AutoCorrector::LoadAutoCorrectSettings()
{
    Story::AutoCorrectReplacementMap::Get().LoadConfiguration(SettingsFile());
}

void AutoCorrector::SaveAutoCorrectSettings()
{
    Story::AutoCorrectReplacementMap::Get().SaveConfiguration(SettingsFile());
}
