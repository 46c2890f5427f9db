#include "progression/ManagerTutorial.h"

void ManagerTutorial::OnDestroy() {
    if (instance == this) instance = nullptr;
}
