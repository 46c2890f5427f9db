/*
 * Makes its object the last sibling, which puts it in front.
 */
#include "hobos/ThisPanel_TopBackglihtFire.h"

#include "platform/core/Transform.h"

void ThisPanel_TopBackglihtFire::Init() { transform().SetAsLastSibling(); }
