/*
 * Measures an operation name without its trailing blanks; blanks inside it count, and the stored
 * name stays unchanged.
 */
#include "apps/batch/operation_name.h"

#include <cstring>

#include "geometry/workspace.h"

int operationNameLength(int operation) {
    const char* name = operationNames[operation];
    int length = static_cast<int>(strlen(name));
    while (length > 0 && name[length - 1] == ' ') {
        --length;
    }
    return length;
}
