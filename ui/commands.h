#pragma once

// The twelve menu commands, in item order (operationCommand serves items 3 to 6).

void screenCommand();
void keyboardCommand();
void fileCommand();
void operationCommand();
void viewPolysCommand();
void writePolysCommand();
void graphicsScreenCommand();
void textScreenCommand();
void diskFileCommand();
