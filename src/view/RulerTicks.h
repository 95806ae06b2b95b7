#pragma once
// Where a ruler along one client edge puts its marks: the client pixel of
// each mark, whether it is a labelled one, and the label in the ruler's unit
// counted from the ruler origin.
#include <cstdint>
#include <string>
#include <vector>

struct RulerMark {
    int pixel;
    bool major;
    std::wstring label;
};

// paperAtZero: the paper coordinate at client pixel 0; pixelsPerPaper: the
// zoom scale; origin: the paper coordinate of the ruler's zero; unit: paper
// units per ruler unit (72000 an inch, 72000 / 2.54 a centimetre). Labels
// are spaced at least minLabelGap pixels apart, at 1, 2 or 5 times a power
// of ten units, with up to ten marks between them.
std::vector<RulerMark> ComputeRulerMarks(double paperAtZero, double pixelsPerPaper, double origin, double unit,
                                         int lengthPixels, int minLabelGap = 50);
// The paper distance between two neighbouring marks of such a ruler (the
// finest ones); 0 for a scale or unit that is not positive.
double RulerMarkSpacing(double pixelsPerPaper, double unit, int minLabelGap = 50);
