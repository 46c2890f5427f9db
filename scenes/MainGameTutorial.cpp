#include "scenes/MainGameTutorial.h"

#include "framework/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/ThisPanelTutorial_Dialog.h"
#include "progression/tutorial/ThisPanelTutorial_Info.h"
#include "progression/tutorial/ThisPanelTutorial_Tip.h"
#include "progression/tutorial/TutorialArrow.h"
#include "scenes/ButtonAction.h"
#include "scenes/UiKit.h"

using namespace UiKit;

namespace {

// A full-screen dimmer that keeps touches from the world, holding a box.
platform::ui::Image& Dimmer(const std::string& name, platform::Transform& parent) {
    auto& blend = Panel(name, parent, Anchor::Stretch(), {}, {}, {0, 0, 0, 0.55f});
    blend.gameObject().tag = "UI";
    return blend;
}

void CloseButton(platform::Transform& box, TutorialPopup& popup) {
    auto& button = Tappable(Button("ButtonOk", box, Anchor::Bottom(), {0, 50}, {320, 120}, "OK", Palette::ButtonAlt));
    button.gameObject().AddComponent<ButtonAction>().action = [&popup] { popup.PanelClose(); };
}

ThisPanelTutorial_Dialog& BuildDialog(const ContentLibrary& content, platform::Transform& root) {
    auto& view = Element("TutorialDialog", root, Anchor::Stretch(), {}, {});
    auto& dialog = view.gameObject().AddComponent<ThisPanelTutorial_Dialog>();
    dialog.panel = &view.gameObject();
    dialog.blend = &Dimmer("Blend", view.transform());
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, 0}, {900, 760}, Palette::Panel);
    dialog.headerText = &Label("Header", box.transform(), Anchor::Top(), {0, -40}, {820, 90}, "", 50);
    auto& left = Panel("LeftBox", box.transform(), Anchor::Top(), {-40, -150}, {780, 240}, Palette::PanelLight);
    dialog.leftText = &Label("LeftText", left.transform(), Anchor::Stretch(), {}, {-60, -40}, "", 38,
                             platform::ui::TextAnchor::UpperLeft);
    auto& right = Panel("RightBox", box.transform(), Anchor::Top(), {40, -410}, {700, 100}, Palette::Button);
    dialog.rightText = &Label("RightText", right.transform(), Anchor::Stretch(), {}, {-60, -30}, "", 38,
                              platform::ui::TextAnchor::UpperLeft, Palette::TextDark);
    CloseButton(box.transform(), dialog);
    dialog.dialogsData = &content.Table("tutorialDialogs");
    view.gameObject().SetActive(false);
    return dialog;
}

ThisPanelTutorial_Info& BuildInfo(const ContentLibrary& content, platform::Transform& root) {
    auto& view = Element("TutorialInfo", root, Anchor::Stretch(), {}, {});
    auto& info = view.gameObject().AddComponent<ThisPanelTutorial_Info>();
    info.panel = &view.gameObject();
    info.blend = &Dimmer("Blend", view.transform());
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, 0}, {860, 900}, Palette::Panel);
    info.headerText = &Label("Header", box.transform(), Anchor::Top(), {0, -40}, {780, 90}, "", 50);
    auto& picture = Panel("Image", box.transform(), Anchor::Top(), {0, -160}, {220, 220}, {1, 1, 1, 1});
    picture.preserveAspect = true;
    info.mainImage = &picture;
    info.mainText = &Label("Text", box.transform(), Anchor::Top(), {0, -420}, {760, 280}, "", 38,
                           platform::ui::TextAnchor::UpperCenter);
    CloseButton(box.transform(), info);
    info.infosData = &content.Table("tutorialInfos");
    view.gameObject().SetActive(false);
    return info;
}

ThisPanelTutorial_Tip& BuildTip(const ContentLibrary& content, platform::Transform& root) {
    auto& holder = Element("TutorialTip", root, Anchor::Stretch(), {}, {});
    auto& tip = holder.gameObject().AddComponent<ThisPanelTutorial_Tip>();
    auto& bubble = Panel("Bubble", holder.transform(), Anchor::Centre(), {0, 0}, {620, 200}, {0.98f, 0.95f, 0.88f, 0.97f});
    bubble.raycastTarget = false;
    tip.panel = &bubble.rectTransform();
    tip.text = &Label("Text", bubble.transform(), Anchor::Stretch(), {}, {-60, -40}, "", 36,
                      platform::ui::TextAnchor::MiddleLeft, Palette::TextDark);
    tip.text->raycastTarget = false;
    tip.tipsData = &content.Table("tutorialTips");
    bubble.gameObject().SetActive(false);
    return tip;
}

TutorialArrow& BuildArrow(platform::Transform& root) {
    auto& holder = Element("TutorialArrowHolder", root, Anchor::Stretch(), {}, {});
    auto& arrowObject = Element("TutorialArrow", holder.transform(), Anchor::Centre(), {}, {90, 120});
    auto& image = Label("Arrow", arrowObject.transform(), Anchor::Centre(), {0, 60}, {90, 120}, "\u25BC", 110,
                        platform::ui::TextAnchor::MiddleCenter, Palette::Button);
    image.raycastTarget = false;
    auto& arrow = arrowObject.gameObject().AddComponent<TutorialArrow>();
    arrowObject.gameObject().SetActive(false);
    return arrow;
}

}  // namespace

void MainGameTutorial::Build(const ContentLibrary& content, platform::Transform& hud, bool enabled) {
    auto& root = Element("Tutorial", hud, Anchor::Stretch(), {}, {});
    auto& tutorial = platform::World::Get().CreateGameObject("ManagerTutorial").AddComponent<ManagerTutorial>();
    tutorial.tutorialEnabled = enabled;
    tutorial.tutorialsData = &content.Table("tutorials");
    tutorial.tutorialStepsData = &content.Table("tutorialSteps");
    tutorial.dialogPanel = &BuildDialog(content, root.transform());
    tutorial.infoPanel = &BuildInfo(content, root.transform());
    tutorial.tipPanel = &BuildTip(content, root.transform());
    tutorial.arrow = &BuildArrow(root.transform());
    tutorial.UICanvas = &hud.gameObject();
}
