#include "web/export/code/HTMLAnnotationSlots.h"

#include <iterator>

namespace {

struct SlotRow {
    int32_t slot;
    std::wstring_view placeholder;
};

// Searched from the first row; the first match counts.
constexpr SlotRow kSlots[] = {
    {6809, L"<!--Page Preamble-->"},
    {6810, L"<!--Master Page Preamble-->"},
    {6811, L"<!--Page Head-->"},
    {6812, L"<!--Master Page Head-->"},
    {6813, L"/*Page Body Style*/"},
    {6814, L"/*Master Page Body Style*/"},
    {6815, L"__AddCode=\"PageInBodyTag\""},
    {6816, L"__AddCode=\"MasterPageInBodyTag\""},
    {9818, L"/*Spread DIV Style*/"},
    {9817, L"/*Master DIV Style*/"},
    {9820, L"__AddCode=\"Spread DIV Tag\""},
    {9819, L"__AddCode=\"Master DIV Tag\""},
    {6817, L"<!--Page Body Start-->"},
    {6818, L"<!--Master Page Body Start-->"},
    {6819, L"<!--Page Start-->"},
    {6820, L"<!--Master Page Start-->"},
    {6821, L"<!--Page End-->"},
    {6822, L"<!--Master Page End-->"},
    {6823, L"<!--Page Body End-->"},
    {6824, L"<!--Master Page Body End-->"},
    {6825, L"<!--Page Postamble-->"},
    {6826, L"<!--Master Page Postamble-->"},
    {6827, L"/*Page StyleSheet*/"},
    {6828, L"/*Master Page StyleSheet*/"},
    {6829, L"__AddCode=\"here\""},
    {6830, L"<!--Header code for $DESC$ -->"},
    {6831, L"<!--Preamble-->"},
    {6832, L"<!--Postamble-->"},
    {6833, L"/*MainDivStyle*/"},
    {6834, L"__AddCode=\"here\""},
    {6835, L"<!--MainDivStart-->"},
    {6836, L"<!--MainDivEnd-->"},
    {6837, L"<!--BeforeObject-->"},
    {6838, L"__AddCode=\"here\""},
    {6840, L"<!--ColumnPreamble-->"},
    {6841, L"<!--ColumnPostamble-->"},
    {6842, L"<!--Head-->"},
    {6843, L"/*BorderDivStyle*/"},
    {6844, L"__AddCode=\"InsideBorderDiv\""},
    {6845, L"<!--BorderDivContents-->"},
    {6846, L"<!--Body-->"},
    {6847, L"<!--CellPreamble-->"},
    {6848, L"/* CellStyle */"},
    {6849, L"__AddCode=\"here\""},
    {6850, L"<!--CellPostamble-->"},
    {6851, L"/*Tag Style*/"},
    {6854, L"<!-- Page End Main Div -->"},
    {6855, L"<!-- Master Page End Main Div -->"},
    {7470, L"//Custom Validation for element"},
    {7472, L"//Custom Validation Steps"},
    {7473, L"//Custom Validation Steps"},
    {9791, L";"},
    {5872, L"/*ScriptBlockStart*/"},
    {9792, L"<!--Inside Object-->"},
    {9793, L"<!--Before Embed-->"},
    {9794, L"/*Embed Style*/"},
    {9795, L"__AddCode=\"Inside Embed\""},
    {9800, L"<!--Body Preamble-->"},
    {9801, L"<!--Repeating Body-->"},
    {9802, L"<!--Body Postamble-->"},
    {9803, L"<!--Head Preamble-->"},
    {9804, L"<!--Repeating Head-->"},
    {9805, L"<!--Head Postamble-->"},
    {9806, L"__AddCode=\"ToHyperlink\""},
    {9809, L"__AddCode=\"here\""},
    {9810, L"/* EditStyle */"},
    {9811, L"__AddCode=\"here\""},
    {9812, L"/* ButtonStyle */"},
    {9823, L"<!--CellPreamble-->"},
    {9824, L"<!--CellPostamble-->"},
};

} // namespace

std::wstring_view HTMLAnnotationSlots::GetPlaceholder(int32_t slot)
{
    for (const SlotRow& row : kSlots)
        if (row.slot == slot)
            return row.placeholder;
    return {};
}
