/*
 * Folds an extended key's two getch codes into one negative value.
 */
#include "ui/keys.h"

#include "platform/console.h"

int16_t readKey() {
    const int code = getch();
    if (code == 0) {
        return static_cast<int16_t>(-getch());
    }
    return static_cast<int16_t>(code);
}
