#include "framework/save/ManagerSaveLoad.h"

#include "framework/events/PlainGameEvents.h"

void ManagerSaveLoad::OnFirstFrame() { LoadDoneGameEvent().Dispatch(); }
