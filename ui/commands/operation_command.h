#pragma once

// The four operation items: check the pair, run currentOperation, store the result count.

void operationCommand();
