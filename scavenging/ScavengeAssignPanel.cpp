#include "scavenging/ScavengeAssignPanel.h"

#include "hobos/ThisPanelAllHobosShow.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/ui/Button.h"

void ScavengeAssignPanel::OnCreate() {
    if (m_button) click = m_button->onClick.Subscribe([this] { OpenAllHobosPanel(); });
    picked = ThisPanelHoboStats::PanelSelected.Subscribe([this](ThisPanelHoboStats&) { CloseAllHobosPanel(); });
}

void ScavengeAssignPanel::OpenAllHobosPanel() {
    if (m_showAllHobosPanel) m_showAllHobosPanel->ShowPanel();
}

void ScavengeAssignPanel::CloseAllHobosPanel() {
    if (m_showAllHobosPanel) m_showAllHobosPanel->ClosePanel();
}
