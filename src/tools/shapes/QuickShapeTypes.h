#pragma once
// The shape library type that each QuickShape command creates.

namespace QuickShapeTypes {

// The command of the QuickShape tool when it is first made: the rectangle.
constexpr int kDefaultCommand = 41430;

// The library type of a shape command; 0 (the rectangle) for any other id.
int TypeOfCommand(int commandId);

} // namespace QuickShapeTypes
