#pragma once
// The toolkit's menu and tool ids of the program's command ids, and back.
// Program commands lie from 0x8000 up; toolkit ids must stay below 0x7FFF,
// and the file, edit and window commands take the toolkit's stock ids so
// that they get its usual icons and keys.
namespace WxCommandIds {

int ToWx(unsigned commandId);
// 0 for an id that is not a program command.
unsigned FromWx(int wxId);

} // namespace WxCommandIds
