#include "text/TextGenerator.h"

#include <chrono>
#include <random>

namespace {

// Twenty paragraphs of Latin filler text, one a line.
const wchar_t kSource[] =
    L"Lorem ipsum dolor sit amet, consectetur adipiscing elit. Cupidatat congue adipiscing do suscipit incididunt pariatur curabitur elit. Laboris amet tempor qui sunt sed ex tempor eget culpa elit porttitor et nisi nibh. Elit volutpat curabitur cupidatat adipiscing nisi consectetur felis magna in sunt aliqua tortor et volutpat voluptate. Nisi quis ut curabitur volutpat donec nostrud excepteur incididunt eget sed porttitor elit pellentesque ullamco. Nisi suscipit culpa velit anim curabitur mollit pariatur reprehenderit ea quis ea eiusmod volutpat. Vivamus praesent eu deserunt irure accumsan do et vitae sunt minim.\n"
    L"Laborum sunt consectetur quisque do felis volutpat velit eu. Erat praesent curabitur mollit sed tempor duis id quisque sed elit voluptate. Nisi deserunt irure occaecat quisque fugiat dolor anim nulla minim nec labore praesent elit laboris irure. Ea cupidatat cupidatat praesent eiusmod minim deserunt non eget. Magna qui eget aute sunt nulla nisi sint aliquip enim eiusmod. Enim aliquip leo aliquip ipsum laborum arcu quis consequat.\n"
    L"Aliqua sunt suscipit excepteur nec porttitor velit. Pretium vitae pellentesque congue velit adipiscing mollit nisi felis. Cupidatat non cupidatat ut est donec non elit nostrud sed ullamco officia ad. Eu erat adipiscing ut lorem porttitor enim suscipit. Pariatur nec sit do ullamco nec sint enim. Fugiat accumsan pariatur id et labore laborum anim est est voluptate.\n"
    L"Ut eu consequat est pretium ad mauris dolor ullamco. Pariatur aliqua pretium tortor sit vivamus reprehenderit rutrum tempor consequat mauris pariatur minim nulla nisi. Tortor luctus cillum donec nisi nec nostrud ex non aliquip exercitation mauris praesent nulla sit. Aute id consequat nostrud pretium accumsan fugiat.\n"
    L"Pariatur eiusmod nisi ut aliquip id exercitation eu ullamco est pellentesque nec. Est congue fugiat rutrum eiusmod leo et. Exercitation est veniam qui donec cillum tempor cupidatat anim non eiusmod ad minim. Sit enim arcu anim congue aliqua nec erat id. Enim eget eget dolore dolor ipsum congue ut vivamus magna qui nostrud. Sit commodo laboris in luctus ex arcu esse consequat tortor. Dolore elit nulla mollit leo curabitur mauris sunt luctus dolore suscipit enim vivamus.\n"
    L"Quis accumsan lorem enim veniam aliqua id pellentesque et felis elit esse nisi mauris. Felis est ut felis elit ea nostrud aute consectetur incididunt luctus deserunt felis sit sed. Esse nec luctus accumsan vitae exercitation pretium aute deserunt vitae suscipit est luctus ea. Consequat felis exercitation deserunt magna sunt et cupidatat officia velit do quisque ex culpa do.\n"
    L"Et enim rutrum leo pariatur aliqua commodo magna anim nisi incididunt. Laborum ad quisque nisi ad qui vitae non eu sunt exercitation nulla velit. Pariatur dolor eu eget mollit officia dolor occaecat. Mauris pellentesque in vitae sed labore aliquip ut eiusmod consequat duis consectetur. Duis dolore culpa velit consequat non enim suscipit vitae.\n"
    L"Tempor aute elit pretium quis culpa do duis dolor donec tempor consequat. Accumsan nisi sed consequat et mollit ipsum eu. Sunt duis pellentesque dolore consectetur vivamus ex labore ad consequat adipiscing quis exercitation voluptate nibh. Vivamus ullamco in deserunt luctus velit veniam duis fugiat dolor commodo. Ipsum dolor luctus eget nostrud vitae id. Deserunt ut leo congue qui leo praesent tortor cupidatat luctus. Pretium laboris aliquip eu exercitation donec magna non fugiat adipiscing dolore.\n"
    L"Nibh commodo qui ad elit eiusmod quisque sint. Quisque irure erat ea pretium in consectetur mollit quis ad duis deserunt lorem consequat pariatur. Eget esse ea amet voluptate laboris nulla quis lorem cillum sint eiusmod. Aute luctus congue exercitation ea luctus lorem tempor consequat tempor aliqua non arcu consectetur.\n"
    L"Reprehenderit reprehenderit nibh aliquip eiusmod curabitur vivamus. Leo erat occaecat esse praesent enim irure pellentesque rutrum. Consectetur vitae nibh culpa luctus magna vivamus luctus porttitor. Nisi curabitur nisi pretium rutrum aliquip eiusmod. Consectetur magna donec pariatur ut sint deserunt. Adipiscing nibh dolor nibh suscipit nisi ea laborum consequat lorem mollit sed luctus suscipit tempor. Sed id commodo do consequat ex ullamco aliquip congue mollit praesent sint do est nisi.\n"
    L"Nec nibh rutrum exercitation do erat aliqua. Commodo congue pretium reprehenderit pellentesque porttitor magna ipsum est elit laborum duis. Pretium laboris velit laborum in mauris irure anim. Anim et eget exercitation voluptate eiusmod id dolor in mollit do luctus deserunt duis. Ullamco ullamco do curabitur tempor aliqua vivamus consequat pariatur dolore accumsan nibh vitae. Labore pariatur aliquip praesent laborum cupidatat sit ad lorem laborum nisi.\n"
    L"Reprehenderit aliqua sunt fugiat sint velit et cillum lorem esse eu cupidatat et. Ipsum in commodo excepteur sed cupidatat occaecat arcu do pariatur. Aute adipiscing aute ut adipiscing leo irure donec enim ea duis qui vitae. Nostrud excepteur culpa sit nibh non eget eget ullamco eiusmod adipiscing proident. Nec magna rutrum irure laborum adipiscing eget dolore minim id sunt eu irure reprehenderit. Congue consequat non congue ex reprehenderit est felis quisque cupidatat et. Rutrum ad do ullamco luctus praesent eget nisi deserunt.\n"
    L"Culpa magna eget nostrud ea tempor veniam eu felis tempor velit ex excepteur consequat. Exercitation dolor proident occaecat proident vivamus ullamco sint duis eu elit praesent aute volutpat pariatur dolore. Vivamus nibh laboris tempor duis ea occaecat non rutrum deserunt qui voluptate dolor dolore amet. Id arcu laborum lorem do cupidatat vivamus anim deserunt ea ut nisi enim. Mauris nisi ut rutrum mollit eiusmod eget consectetur lorem. Aliquip porttitor amet rutrum reprehenderit dolore nibh commodo vivamus.\n"
    L"Incididunt do reprehenderit vivamus curabitur nostrud occaecat consequat. Erat lorem ipsum suscipit reprehenderit mollit aute velit rutrum ea. Vivamus ex eget ea sit proident congue voluptate elit dolor nostrud praesent velit rutrum. Eiusmod commodo aliquip quisque culpa excepteur aliquip praesent amet eu sunt pariatur nisi. Exercitation lorem in luctus sed ullamco praesent exercitation voluptate nostrud aliquip anim nisi. In ut pellentesque praesent nec quis nisi laborum sunt quisque elit. Aliqua cupidatat adipiscing laboris sit erat aliqua sunt adipiscing elit quis cupidatat deserunt velit labore eiusmod.\n"
    L"Nostrud quis congue vivamus anim amet voluptate quisque sint excepteur cillum officia. Ut lorem eiusmod aute eiusmod fugiat sunt et felis. Sint nulla voluptate qui tempor adipiscing id exercitation excepteur tortor. Nostrud esse pariatur id sit nibh proident ea nibh non consectetur sint amet anim. Elit commodo nostrud sed accumsan eu pariatur duis.\n"
    L"Consectetur consequat pretium velit aute reprehenderit lorem erat donec sed sit aliquip ut id anim occaecat. Qui praesent dolore praesent quis ipsum reprehenderit pretium enim accumsan ex. Velit mollit pariatur erat eiusmod vitae exercitation cupidatat ad ea proident sed. Est eget tortor esse ad culpa ut. Consequat pellentesque eiusmod ullamco incididunt sunt praesent deserunt. Aliquip magna sunt mollit pellentesque velit ex suscipit quisque.\n"
    L"In aute porttitor duis excepteur commodo consequat exercitation officia ea quis. Ex enim irure curabitur nostrud esse sed cupidatat commodo ea. Vivamus aliquip congue incididunt congue anim amet ut lorem id aliquip deserunt excepteur consectetur in. Et adipiscing nostrud erat curabitur nostrud do excepteur vitae veniam.\n"
    L"Consequat quisque lorem ut donec erat pellentesque fugiat laboris amet excepteur eu aliqua consectetur ullamco commodo. Erat congue ullamco ipsum esse proident velit. Quis pellentesque voluptate do ullamco amet praesent eget est sed proident incididunt. Leo eget enim donec suscipit tempor congue ad cupidatat duis proident irure quisque. Sunt adipiscing voluptate porttitor nulla sunt sunt dolor pariatur rutrum exercitation. Non ullamco lorem qui ad culpa labore tempor non volutpat pariatur mollit ad. Ipsum adipiscing eget aliqua rutrum cupidatat tempor volutpat pellentesque.\n"
    L"Minim aliqua fugiat irure ad mauris minim sed ut occaecat laborum exercitation reprehenderit dolore consectetur. Velit adipiscing accumsan donec occaecat tempor pellentesque pretium ad donec nisi pellentesque non nec. Id quis porttitor laboris consectetur non mauris ad occaecat nulla. Enim ea nostrud consectetur felis velit amet quisque. Et occaecat erat mollit eget nibh voluptate congue sunt voluptate curabitur ea. Occaecat leo excepteur deserunt luctus officia veniam dolor lorem pellentesque laborum anim ex.\n"
    L"Mollit veniam id non ut sed dolore nulla qui pariatur tempor officia luctus vitae leo consectetur. Donec dolore eiusmod velit vitae eiusmod adipiscing. Sint congue magna sit sed nec pretium labore nostrud dolore laborum irure minim nisi nisi. Fugiat nec commodo ad esse nec aute mollit. Commodo luctus est ullamco arcu consequat nec luctus ex. Excepteur amet exercitation quis non ad donec aute velit esse sint minim. Labore vivamus adipiscing donec pariatur deserunt felis mauris curabitur pretium ut.\n";

} // namespace

TextGenerator::TextGenerator() : TextGenerator(kSource)
{
    if (m_source.empty())
        return;
    std::mt19937 random(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    m_position = random() % m_source.size();
    // Every generator starts at a paragraph's start.
    const size_t lineEnd = m_source.find(L'\n', m_position);
    if (lineEnd != std::wstring::npos)
        m_position = lineEnd + 1 < m_source.size() ? lineEnd + 1 : 0;
    else
        m_position = 0;
}

TextGenerator::TextGenerator(std::wstring source)
{
    for (wchar_t c : source)
        if (c != L'\r')
            m_source += c;
}

TextGenerator::~TextGenerator() = default;

void TextGenerator::SetPosition(size_t position)
{
    m_position = position < m_source.size() ? position : 0;
}

std::wstring TextGenerator::Chunk(size_t end) const
{
    return end == std::wstring::npos ? m_source.substr(m_position) : m_source.substr(m_position, end - m_position);
}

void TextGenerator::MoveTo(size_t end)
{
    m_position = end == std::wstring::npos || end >= m_source.size() ? 0 : end;
}

size_t TextGenerator::LineEnd() const
{
    const size_t at = m_source.find(L'\n', m_position);
    return at == std::wstring::npos ? at : at + 1;
}

size_t TextGenerator::WordEnd() const
{
    const size_t at = m_source.find(L' ', m_position);
    return at == std::wstring::npos ? at : at + 1;
}

size_t TextGenerator::SentenceEnd() const
{
    size_t at = m_source.find_first_of(L".!?", m_position);
    if (at == std::wstring::npos)
        return at;
    while (at < m_source.size() && std::wstring_view(L".!?\"").find(m_source[at]) != std::wstring_view::npos)
        ++at;
    return at >= m_source.size() ? std::wstring::npos : at + 1;
}

bool TextGenerator::IsPlaceholderText(const std::wstring& text) const
{
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return false;
    const std::wstring trimmed = text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
    if (m_source.find(trimmed) != std::wstring::npos)
        return true;
    const size_t space = trimmed.find(L' ');
    if (space == std::wstring::npos || m_source.find(trimmed.substr(0, space)) == std::wstring::npos)
        return false;
    const size_t second = trimmed.find(L' ', space + 1);
    return second != std::wstring::npos && m_source.find(trimmed.substr(0, second)) != std::wstring::npos;
}
