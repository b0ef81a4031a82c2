#pragma once

// The mouse driver services the program uses, by their function numbers, in pixels of
// the 640 x 350 screen. The driver's own pointer is never shown.

int mouseReset();                                  // 0: non-zero when a mouse is present
void mouseGetState(int* buttons, int* x, int* y);  // 3: bit 1 left, bit 2 right
// 4: the driver's position, within the limits. The host's pointer is taken there too,
// unless the person has moved it since the mouse was last placed (by a reset or by this
// call): the program is then following the pointer, and it stays where the person put it,
// which may lie beyond the limits that the program keeps its cursor in.
void mouseSetPosition(int x, int y);
void mouseSetColumnLimits(int least, int greatest);  // 7
void mouseSetRowLimits(int least, int greatest);     // 8
void mouseGetMotion(int* dx, int* dy);               // 11: counts since the previous call
void mouseSetPage(int page);                         // 29
