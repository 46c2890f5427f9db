/*
 * Deselection runs the close action; with none set, nothing happens.
 */
#include "framework/widgets/ThisPanel_Close.h"

void ThisPanel_Close::OnDeselect() {
    if (actionClose) actionClose();
}
