#include "framework/registries/Static_Managers.h"

#include "services/ads/ManagerIronSource.h"
#include "services/consent/ManagerConsent.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "services/social/FBInit.h"

::ManagerIronSource* Static_Managers::ManagerIronSource() { return ::ManagerIronSource::live.Get(); }
::MobileNotificationsManager* Static_Managers::MobileNotificationsManager() { return ::MobileNotificationsManager::live.Get(); }
::ManagerConsent* Static_Managers::ManagerConsent() { return ::ManagerConsent::live.Get(); }
::FBInit* Static_Managers::FBInit() { return ::FBInit::live.Get(); }
