/*
 * Builds the tutorial's layer over the HUD and connects it to a new ManagerTutorial. Each helper
 * makes one piece under a common root, switches its visible part off and returns the component.
 * Build stores these in the manager, except for the mask, which is given the manager instead. The
 * pieces are made from the shade up to the arrow, so the later ones lie over the earlier ones.
 * Faces and arrows are drawn into the shared sprite library under fixed names, and only if the
 * name is still free.
 */
#include "scenes/MainGameTutorial.h"

#include <algorithm>
#include <cmath>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerQueue.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/ThisPanelTutorial_Dialog.h"
#include "progression/tutorial/ThisPanelTutorial_Info.h"
#include "progression/tutorial/ThisPanelTutorial_Mask.h"
#include "progression/tutorial/ThisPanelTutorial_Tip.h"
#include "progression/tutorial/TutorialArrow.h"
#include "scenes/ButtonAction.h"
#include "scenes/MainGameParts.h"
#include "shelter/ManagerBuilding.h"
#include "scenes/UiKit.h"

using namespace UiKit;

namespace {

// A full-screen dimmer that keeps touches from the world, holding a box.
platform::ui::Image& Dimmer(const std::string& name, platform::Transform& parent) {
    auto& blend = Panel(name, parent, Anchor::Stretch(), {}, {}, {0, 0, 0, 0.55f});
    blend.gameObject().tag = "UI";
    return blend;
}

// Serves both the dialog and the info panel through their common base. The action keeps a
// reference to the popup, which is sound because the button sits inside the popup's own view.
void CloseButton(platform::Transform& box, TutorialPopup& popup) {
    auto& button = Tappable(Button("ButtonOk", box, Anchor::Bottom(), {0, 50}, {320, 120}, "OK", Palette::ButtonAlt));
    button.gameObject().AddComponent<ButtonAction>().action = [&popup] { popup.PanelClose(); };
}

// The component sits on the very object it has as its panel, so switching the panel off switches
// off the component's object too. BuildInfo does the same; BuildTip does not.
ThisPanelTutorial_Dialog& BuildDialog(const ContentLibrary& content, platform::Transform& root) {
    auto& view = Element("TutorialDialog", root, Anchor::Stretch(), {}, {});
    auto& dialog = view.gameObject().AddComponent<ThisPanelTutorial_Dialog>();
    dialog.panel = &view.gameObject();
    dialog.blend = &Dimmer("Blend", view.transform());
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, 0}, {900, 760}, Palette::Panel);
    dialog.headerText = &Label("Header", box.transform(), Anchor::Top(), {0, -40}, {820, 90}, "", 50);
    // The two boxes are shifted 40 to either side so that they read as two speakers. The left one
    // spans 150 to 390 from the top and the right one starts at 410, which leaves a gap of 20.
    auto& left = Panel("LeftBox", box.transform(), Anchor::Top(), {-40, -150}, {780, 240}, Palette::PanelLight);
    // Under a stretched anchor the size is added to the parent's, so -60 and -40 leave a margin of
    // 30 at the sides and 20 above and below.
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
    // The text fills 420 to 700 from the top. The OK button begins at 900 - 50 - 120 = 730, so a
    // taller text box would run into it.
    info.mainText = &Label("Text", box.transform(), Anchor::Top(), {0, -420}, {760, 280}, "", 38,
                           platform::ui::TextAnchor::UpperCenter);
    CloseButton(box.transform(), info);
    info.infosData = &content.Table("tutorialInfos");
    view.gameObject().SetActive(false);
    return info;
}

// The tutors' faces, drawn: a round head under a cap of the tutor's colour.
void RegisterTutors() {
    auto& sprites = platform::SpriteLibrary::Get();
    const std::pair<const char*, platform::Color> tutors[] = {{"boss", {0.30f, 0.36f, 0.55f, 1}},
                                                              {"nurse", {0.85f, 0.85f, 0.88f, 1}}};
    for (const auto& [name, cap] : tutors) {
        const std::string key = std::string("Graphics/Tutorial/tutorial_") + name;
        // A face already in the library is kept, so building the scene again neither redraws nor
        // replaces it.
        if (sprites.Find(key)) continue;
        // The colour is copied into the lambda by an explicit capture, since a structured binding
        // cannot be captured by its plain name before C++20.
        sprites.Add(key, Picture(64, [cap = cap](float x, float y) {
            const float dx = x - 0.5f, dy = y - 0.55f;
            // 0.16 is the square of the radius 0.4, so the head reaches from y = 0.15 to 0.95, and
            // its part above 0.4 takes the cap's colour.
            if (dx * dx + dy * dy < 0.16f) return y < 0.4f ? cap : platform::Color{0.93f, 0.78f, 0.62f, 1};
            // The brim: a flat band that shows only beside the head, which has been handled
            // already. At y = 0.23 it covers distances from about 0.24 to 0.48 on either side of
            // the middle.
            if (y < 0.28f && std::abs(dx) < 0.48f && y > 0.18f) return cap;
            return platform::Color::Clear();
        }));
    }
}

// Here the component sits on a holder that stays active and only the bubble is switched off. The
// bubble, its text and the tutor let touches through, so a tip does not block what lies beneath
// it.
ThisPanelTutorial_Tip& BuildTip(const ContentLibrary& content, platform::Transform& root) {
    auto& holder = Element("TutorialTip", root, Anchor::Stretch(), {}, {});
    auto& tip = holder.gameObject().AddComponent<ThisPanelTutorial_Tip>();
    auto& bubble = Panel("Bubble", holder.transform(), Anchor::Centre(), {0, 0}, {620, 200}, {0.98f, 0.95f, 0.88f, 0.97f});
    bubble.raycastTarget = false;
    tip.panel = &bubble.rectTransform();
    tip.text = &Label("Text", bubble.transform(), Anchor::Stretch(), {}, {-60, -40}, "", 36,
                      platform::ui::TextAnchor::MiddleLeft, Palette::TextDark);
    tip.text->raycastTarget = false;
    // Has to come before a tip is shown if the faces are to be found by name; the tutor's image
    // itself gets no sprite here.
    RegisterTutors();
    auto& tutor = Panel("Tutor", bubble.transform(), Anchor::Centre(), {}, {170, 170}, platform::Color::White());
    tutor.raycastTarget = false;
    tutor.preserveAspect = true;
    // Both labels take the same spot under the face and are left active here. Their object names
    // equal the endings of the sprite names in RegisterTutors, so the two lists must be changed
    // together.
    for (const auto& [name, shown] : {std::pair{"boss", "Boss"}, std::pair{"nurse", "Nurse"}}) {
        auto& label = Label(name, tutor.transform(), Anchor::Bottom(), {0, -30}, {200, 50}, shown, 34,
                            platform::ui::TextAnchor::MiddleCenter, Palette::TextDark);
        label.raycastTarget = false;
    }
    tip.tutor = &tutor;
    tip.tipsData = &content.Table("tutorialTips");
    bubble.gameObject().SetActive(false);
    return tip;
}

// The cover with a hole: four pieces around it take the taps outside, a catcher over it the taps
// that a step hands on to the world.
ThisPanelTutorial_Mask& BuildMask(platform::Transform& root) {
    auto& view = Element("TutorialMask", root, Anchor::Stretch(), {}, {});
    auto& mask = view.gameObject().AddComponent<ThisPanelTutorial_Mask>();
    // The hole and the pieces around it get no size here; they are only created and handed to the
    // mask.
    mask.unMask = &Element("UnMask", view.transform(), Anchor::Centre(), {}, {});
    for (std::size_t i = 0; i < mask.blend.size(); ++i) {
        // A clear colour hides the piece but still lets it take taps, which is its whole purpose.
        auto& piece = Panel("Blend" + std::to_string(i), view.transform(), Anchor::Centre(), {}, {}, platform::Color::Clear());
        piece.gameObject().tag = "UI";
        piece.gameObject().AddComponent<platform::ui::Button>();
        piece.gameObject().AddComponent<ButtonAction>().action = [&mask] { mask.OnClick(); };
        mask.blend[i] = &piece;
    }
    // The catcher is a child of the hole and stretched over it, so it follows the hole's place and
    // size. Its taps go to OnUnMaskClick and those of the pieces to OnClick, which is how the mask
    // tells inside from outside.
    auto& catcher = Panel("TapCatcher", mask.unMask->transform(), Anchor::Stretch(), {}, {}, platform::Color::Clear());
    catcher.gameObject().tag = "UI";
    catcher.gameObject().AddComponent<platform::ui::Button>();
    catcher.gameObject().AddComponent<ButtonAction>().action = [&mask] { mask.OnUnMaskClick(); };
    mask.targetButton = &catcher.gameObject();
    view.gameObject().SetActive(false);
    return mask;
}

TutorialArrow& BuildArrow(platform::Transform& root) {
    auto& sprites = platform::SpriteLibrary::Get();
    const char* arrowKey = "Graphics/Tutorial/arrow";
    const char* arrowUpKey = "Graphics/Tutorial/arrow_up";
    const char* glowKey = "Graphics/Tutorial/arrow_glow";
    // One formula draws both arrows, with the flag turning the picture upside down. The flag is
    // captured by value, so each picture keeps its own direction.
    for (const bool down : {true, false})
        if (!sprites.Find(down ? arrowKey : arrowUpKey))
            sprites.Add(down ? arrowKey : arrowUpKey, Picture(64, [down](float x, float y) {
                // Wide at one end, a point at the other.
                const float along = down ? y : 1 - y;
                // Half the width shrinks from 0.48 at the wide end to 0.23 halfway and reaches
                // nothing at along = 0.96, so the point stops just short of the picture's edge.
                return std::abs(x - 0.5f) < 0.5f * (1 - along) - 0.02f ? platform::Color{0.96f, 0.62f, 0.16f, 1}
                                                                        : platform::Color::Clear();
            }));
    if (!sprites.Find(glowKey))
        sprites.Add(glowKey, Picture(64, [](float x, float y) {
            const float r = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f));
            // The alpha falls from 0.8 in the middle to 0 at r = 0.5, and the clamp keeps the
            // corners from going negative.
            return platform::Color{1, 0.95f, 0.7f, std::max(0.f, 1 - r * 2) * 0.8f};
        }));
    auto& holder = Element("TutorialArrowHolder", root, Anchor::Stretch(), {}, {});
    auto& arrowObject = Element("TutorialArrow", holder.transform(), Anchor::Centre(), {}, {90, 120});
    auto& glow = Panel("Glow", arrowObject.transform(), Anchor::Centre(), {0, 60}, {170, 170}, platform::Color::White());
    glow.sprite = sprites.Find(glowKey);
    glow.raycastTarget = false;
    // Centred 60 above its parent and 110 high, the picture ends 5 above the parent's centre, so a
    // downward arrow has its point almost on the spot where the object is placed. It is made after
    // the glow to lie over it.
    auto& image = Panel("Arrow", arrowObject.transform(), Anchor::Centre(), {0, 60}, {90, 110}, platform::Color::White());
    image.sprite = sprites.Find(arrowKey);
    image.raycastTarget = false;
    auto& arrow = arrowObject.gameObject().AddComponent<TutorialArrow>();
    arrow.glow = &glow;
    arrow.arrow = &image;
    arrow.pointingDown = sprites.Find(arrowKey);
    arrow.pointingUp = sprites.Find(arrowUpKey);
    arrowObject.gameObject().SetActive(false);
    return arrow;
}

}  // namespace

void MainGameTutorial::Build(const ContentLibrary& content, const GameScenes::MainGameParts& parts, platform::Transform& hud) {
    auto& root = Element("Tutorial", hud, Anchor::Stretch(), {}, {});
    // A light shade over the game that some steps ask for.
    auto& blend = Panel("GuiBlend", root.transform(), Anchor::Stretch(), {}, {}, {0, 0, 0, 0.3f});
    // The shade only darkens; touches pass through it, unlike with the dimmers behind the dialog
    // and info boxes.
    blend.raycastTarget = false;
    blend.gameObject().SetActive(false);
    auto& tutorial = platform::World::Get().CreateGameObject("ManagerTutorial").AddComponent<ManagerTutorial>();
    tutorial.tutorialEnabled = parts.tutorial;
    tutorial.tutorialsData = &content.Table("tutorials");
    tutorial.tutorialStepsData = &content.Table("tutorialSteps");
    tutorial.guiBlend = &blend.gameObject();
    // The mask is connected the other way round: it follows the manager and is not stored in it,
    // so the manager must exist before this call.
    BuildMask(root.transform()).Follow(tutorial);
    tutorial.dialogPanel = &BuildDialog(content, root.transform());
    tutorial.infoPanel = &BuildInfo(content, root.transform());
    tutorial.tipPanel = &BuildTip(content, root.transform());
    tutorial.arrow = &BuildArrow(root.transform());
    tutorial.UICanvas = &hud.gameObject();
    // This scene's own: the last scene's objects may still be alive.
    if (const ManagerQueue* queue = parts.managers->managerQueue.Get()) tutorial.humanParent = queue->allHumans;
    if (const ManagerBuilding* building = parts.managers->managerBuilding.Get()) tutorial.roomParent = building->allRooms;
}
