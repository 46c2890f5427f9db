/*
 * Turns the animator's state into the name of one tool in the hobo's container each frame and
 * keeps that tool active. lastTool remembers what is shown, so a change hides one object instead
 * of searching them all.
 */
#include "hobos/ThisHumanAnimationTools.h"

#include "hobos/ThisHuman.h"
#include "platform/anim/Animator.h"

void ThisHumanAnimationTools::OnFirstFrame() {
    m_animator = gameObject().GetComponent<platform::Animator>();
    m_human = gameObject().GetComponent<ThisHuman>();
    // Comes after m_human is set, since the container is reached through him.
    ToolTurnOfAll();
}

platform::Transform* ThisHumanAnimationTools::Container() const {
    return m_human && m_human->animationTools ? &m_human->animationTools->transform() : nullptr;
}

void ThisHumanAnimationTools::OnFrame() {
    const platform::Transform* container = Container();
    if (!m_animator || !container || container->ChildCount() == 0) return;
    // Every tool of one container ends in the same letter.
    const std::string& first = container->GetChild(0)->gameObject().name;
    // With a first child "3_b", workId 5 asks for "5_b" and a fire for "fireWater_b".
    const std::string ending = first.empty() ? std::string() : first.substr(first.size() - 1);
    const int workId = m_animator->GetInteger("workId");
    // Tested first, so the hose wins even while a workId is still set.
    if (m_animator->GetBool("fireWater"))
        ToolShow("fireWater_" + ending);
    else if (workId != 0)
        ToolShow(std::to_string(workId) + "_" + ending);
    else
        ToolHide();
}

void ThisHumanAnimationTools::ToolShow(const std::string& name) {
    const platform::Transform* container = Container();
    platform::Transform* found = container ? container->Find(name) : nullptr;
    // Asked every frame, so an unchanged tool is left alone.
    if (found && lastTool.Get() == &found->gameObject()) return;
    ToolHide();
    if (!found) return;
    found->gameObject().SetActive(true);
    lastTool = &found->gameObject();
}

void ThisHumanAnimationTools::ToolHide() {
    if (lastTool) lastTool->SetActive(false);
    lastTool = nullptr;
}

void ThisHumanAnimationTools::ToolTurnOfAll() {
    if (const platform::Transform* container = Container())
        for (platform::Transform* tool : container->Children()) tool->gameObject().SetActive(false);
    // Forgotten as well, or the next ToolShow of the same tool would take it for shown.
    lastTool = nullptr;
}
