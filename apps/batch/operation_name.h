#pragma once

// The operations' display names as the tool's messages and pictures use them.

// How many characters of operationNames[operation] come before the blanks that pad it to
// 12 characters: 5 for "Union       ".
int operationNameLength(int operation);
