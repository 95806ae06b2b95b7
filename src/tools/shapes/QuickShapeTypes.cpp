#include "tools/shapes/QuickShapeTypes.h"

#include <utility>

namespace QuickShapeTypes {

int TypeOfCommand(int commandId)
{
    static constexpr std::pair<int, int> kTypes[] = {
        {41430, 0},  {41403, 1},  {41434, 2},  {41402, 3},  {41425, 4},  {41391, 5},  {41427, 6},  {41400, 7},
        {41426, 8},  {41394, 9},  {41423, 10}, {41436, 11}, {41392, 12}, {41420, 13}, {41433, 14}, {41424, 15},
        {41442, 16}, {41441, 17}, {41419, 18}, {41432, 19}, {41438, 20}, {41428, 21}, {41396, 22}, {41437, 23},
        {41440, 24}, {41422, 25}, {41435, 26}, {41439, 27}, {41397, 28}, {41421, 29}, {41431, 30}, {41429, 31},
        {41393, 33}, {41418, 35}, {41395, 36}, {41405, 37}, {41398, 38}, {41399, 39}, {41401, 40},
    };
    for (const auto& [command, type] : kTypes)
        if (command == commandId)
            return type;
    return 0;
}

} // namespace QuickShapeTypes
