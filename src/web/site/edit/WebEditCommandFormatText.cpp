#include "web/site/edit/WebEditCommandFormatText.h"

#include "commands/CmdTransaction.h"
#include "objects/text/TextObject.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/CStoryProxy.h"
#include "text/commands/TextEngineCmd.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/htmlcompat/HtmlTextFixVisitor.h"

WebEditCommandFormatText::WebEditCommandFormatText(DrawObject* object, int page, KendrelDoc* document)
    : m_object(object), m_page(page), m_document(document)
{
}

void WebEditCommandFormatText::Show(IWebEditHost& host)
{
    if (DrawObject* object = m_object.Get())
        host.ShowObject(object);
}

void WebEditCommandFormatText::Edit(IWebEditHost& host)
{
    auto* text = dynamic_cast<TextObject*>(m_object.Get());
    Story::CStory* story = text ? text->GetStory(0) : nullptr;
    if (!story || !m_document)
        return;
    Show(host);
    Story::CParaAttsDelta paragraphs;
    Story::CGlyphAttsDelta glyphs;
    // The dialog runs the event loop: the text may be gone when it ends.
    if (!host.EditTextFormat(story, m_page, paragraphs, glyphs) || m_object.Get() != text ||
        text->GetStory(0) != story || (paragraphs.IsEmpty() && glyphs.IsEmpty()))
        return;
    CmdTransaction transaction;
    transaction.Open(m_document, paragraphs.IsEmpty() ? L"Text Formatting" : L"Paragraph Formatting");
    const size_t end = story->GetLength();
    const auto run = [&transaction](Story::CCmd* command) {
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(command))), nullptr);
    };
    if (!paragraphs.IsEmpty())
        run(new Story::CCmdApplyParaDelta(story, nullptr, 0, end, paragraphs));
    if (!glyphs.IsEmpty())
        run(new Story::CCmdApplyGlyphDelta(story, nullptr, 0, end, glyphs));
    // Text published as HTML text keeps to what HTML can show.
    if (const auto* proxy = dynamic_cast<const CStoryProxy*>(story); proxy && proxy->IsHtmlText()) {
        HtmlTextFixVisitor fix(transaction);
        fix.FixStory(*story);
    }
    transaction.Close();
}
