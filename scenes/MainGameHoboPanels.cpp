/*
 * Builds the hobo panels of the main scene: the single large card, the list of all hobos with its
 * skill drop-down, and the question before sending one away. BuildCard makes the card for both
 * uses, directly for the single one and through a world template for the list. The builders wire
 * buttons and parts into the panel components and leave the views hidden, and those components do
 * the opening and filling later. Build ties them together: it fills the shared slot sprites,
 * orders the back key and adds the opening button to the bottom bar, which must exist by then.
 */
#include "scenes/MainGameHoboPanels.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ThisPanelBottomBar.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/UseButtonOnKeyPress.h"
#include "framework/widgets/ScaleToFit.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "hobos/Static_Variables.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelAllHobosShow.h"
#include "hobos/ThisPanelAllHobosSkill.h"
#include "hobos/ThisPanelGetRidOf.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelHoboStats_Portrait.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonAction.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::ui::TextAnchor;

namespace {
// The list's viewport is measured in whole cards of this width, so a change here widens the strip
// too, while the fixed offsets inside BuildCard and the box size in BuildList would have to be
// adapted by hand.
constexpr float cardWidth = 340;
constexpr float cardHeight = 1160;
// The single card is the list's card, larger.
constexpr float singleCardScale = 1.36f;
constexpr platform::Color cardFace{0.93f, 0.85f, 0.70f, 1};
constexpr platform::Color portraitBack{0.16f, 0.18f, 0.24f, 1};
constexpr platform::Color baseStat{0.55f, 0.42f, 0.28f, 1};
// The index is the skill number: the same k picks the label, the colour and the card's value and
// sliders, and is what the drop-down passes to SetSkill. Reorder all of them together or not at
// all.
constexpr std::array<const char*, 5> statLabels{"SCRAP", "ALCOHOL", "TABACO", "STREET", "STORAGE"};
constexpr std::array<platform::Color, 5> statColours{{{0.7f, 0.5f, 0.3f, 1},
                                                      {0.8f, 0.35f, 0.3f, 1},
                                                      {0.45f, 0.55f, 0.3f, 1},
                                                      {0.35f, 0.5f, 0.75f, 1},
                                                      {0.6f, 0.45f, 0.7f, 1}}};
// Both anchors and the pivot sit in the same corner, so an offset is the distance from that
// corner: positive x goes right and negative y goes down.
const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
const Anchor topRight{{1, 1}, {1, 1}, {1, 1}};

// Both bounds count as inside, so bands that share a bound, such as the trousers' waist ending at
// 0.35 and the legs starting there, join without a gap.
bool In(float v, float low, float high) { return v >= low && v <= high; }

void RegisterSprites(platform::SpriteLibrary& library, Static_Variables& shared, const std::string& noise) {
    const platform::Color ink{0.25f, 0.2f, 0.15f, 0.55f};
    const platform::Color none = platform::Color::Clear();
    // A name already in the library keeps its sprite, so building the scene again does not replace
    // one in use. The picture is still drawn in that case, because the argument is made before the
    // lookup.
    auto add = [&](const std::string& name, platform::Image image) {
        return library.Find(name) ? library.Find(name) : library.Add(name, std::move(image));
    };
    // A fixed seed gives the same grain at every start. The picture ignores the pixel's position
    // and takes the next random grey instead.
    platform::Random grain(7);
    add(noise, Picture(64, [&](float, float) {
            const float v = grain.Range(0.15f, 0.75f);
            return platform::Color{v, v, v, 1};
        }));
    shared.spriteAddPlus = add("Graphics/slot_plus", Picture(32, [&](float x, float y) {
        return In(x, 0.4f, 0.6f) || In(y, 0.4f, 0.6f) ? platform::Color{0.25f, 0.6f, 0.3f, 1} : none;
    }));
    shared.spriteAddArrow = add("Graphics/slot_arrow", Picture(32, [&](float x, float y) {
        const bool head = y < 0.5f && std::abs(x - 0.5f) < 0.5f - y;
        const bool shaft = y >= 0.5f && In(x, 0.38f, 0.62f);
        return head || shaft ? platform::Color{0.25f, 0.6f, 0.3f, 1} : none;
    }));
    shared.spriteBack = add("Graphics/slot_back", Picture(32, [&](float x, float y) {
        // The distance to the nearest side. Below 0.06 of the 32 pixels, the pixel belongs to the
        // darker rim, which makes that rim about two pixels wide.
        const float edge = std::min(std::min(x, 1 - x), std::min(y, 1 - y));
        return edge < 0.06f ? platform::Color{0.45f, 0.36f, 0.26f, 1} : platform::Color{0.82f, 0.74f, 0.6f, 1};
    }));
    // Hat, jacket and trousers, faint: the slot is empty.
    shared.spriteItem = {
        add("Graphics/slot_hat", Picture(32, [&](float x, float y) {
            return (In(y, 0.55f, 0.68f) && In(x, 0.12f, 0.88f)) || (In(y, 0.25f, 0.55f) && In(x, 0.3f, 0.7f)) ? ink : none;
        })),
        add("Graphics/slot_jacket", Picture(32, [&](float x, float y) {
            const bool body = In(y, 0.25f, 0.85f) && In(x, 0.3f, 0.7f);
            const bool sleeves = In(y, 0.25f, 0.6f) && (In(x, 0.12f, 0.3f) || In(x, 0.7f, 0.88f));
            return body || sleeves ? ink : none;
        })),
        add("Graphics/slot_trousers", Picture(32, [&](float x, float y) {
            const bool waist = In(y, 0.15f, 0.35f) && In(x, 0.28f, 0.72f);
            const bool legs = In(y, 0.35f, 0.88f) && (In(x, 0.28f, 0.47f) || In(x, 0.53f, 0.72f));
            return waist || legs ? ink : none;
        })),
    };
}

platform::ui::Slider& StatBar(const char* name, Transform& parent, Vector2 at, Vector2 size, platform::Color fill) {
    auto& bar = Bar(name, parent, topLeft, at, size, fill);
    // The bars only display values, so taps and drags on them go through to what lies behind.
    bar.gameObject().GetComponent<platform::ui::Image>()->raycastTarget = false;
    return bar;
}

// One card: every part of the hobo card, inside a cardWidth × cardHeight rectangle.
ThisPanelHoboStats& BuildCard(Transform& parent, bool listCard) {
    auto& root = Element("HoboCard", parent, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {cardWidth, cardHeight});
    auto& card = root.gameObject().AddComponent<ThisPanelHoboStats>();
    card.listCard = listCard;
    // The face is 8 units smaller than the card on each side, so neighbouring cards in the list
    // show a gap of 16. The offsets below count from this face, which is 324 by 1144.
    auto& face = Panel("Card", root.transform(), Anchor::Stretch(), {}, {-16, -16}, cardFace);
    face.gameObject().tag = "UI";
    Transform& f = face.transform();

    card.hoboName = &Label("Name", f, Anchor::Top(), {0, -14}, {250, 56}, "", 36, TextAnchor::MiddleCenter,
                           Palette::TextDark);
    card.closeButton = &Tappable(Button("ButtonClose", f, topRight, {-8, -8}, {56, 56}, "X", Palette::Warning));
    auto& frame = Panel("Portrait", f, Anchor::Top(), {0, -76}, {250, 250}, portraitBack);
    auto& portrait = Element("RenderImage", frame.transform(), Anchor::Stretch(), {}, {-10, -10})
                         .gameObject()
                         .AddComponent<ThisPanelHoboStats_Portrait>();
    portrait.raycastTarget = false;
    card.renderImage = &portrait;

    card.m_levelText = &Label("Level", f, topLeft, {24, -336}, {130, 44}, "LVL 1", 30, TextAnchor::MiddleLeft,
                              Palette::TextDark);
    card.m_expText = &Label("Exp", f, topRight, {-24, -336}, {150, 44}, "0/0", 26, TextAnchor::MiddleRight,
                            Palette::TextDark);
    card.m_expSlider = &StatBar("ExpSlider", f, {24, -384}, {276, 22}, Palette::ButtonAlt);

    // Each stat takes 86 units: a label of 34, a gap of 4, a bar of 30 and 18 to the next. The
    // fifth starts at -768 and its bar ends at -836, leaving 28 units above the slots at -864.
    for (std::size_t k = 0; k < statLabels.size(); ++k) {
        const float y = -424 - 86 * static_cast<float>(k);
        Label(statLabels[k], f, topLeft, {24, y}, {200, 34}, statLabels[k], 24, TextAnchor::MiddleLeft,
              Palette::TextDark);
        card.statsValues[k] = &Label("Value", f, topRight, {-24, y}, {100, 34}, "0/0", 24, TextAnchor::MiddleRight,
                                     Palette::TextDark);
        // The final value behind, the base value over it: the worn items' share shows between.
        card.statsFinalSliders[k] = &StatBar("Final", f, {24, y - 38}, {276, 30}, statColours[k]);
        auto& base = StatBar("Base", f, {24, y - 38}, {276, 30}, baseStat);
        // The front bar's own background is made clear, or its unfilled part would hide the final
        // bar. With a base of 5 and a final value of 8 out of 10, the base colour fills half the
        // bar and the stat's colour shows from there to 80 percent.
        base.gameObject().GetComponent<platform::ui::Image>()->color = platform::Color::Clear();
        card.statsSliders[k] = &base;
    }

    for (std::size_t i = 0; i < card.slots.size(); ++i) {
        // Slots are 92 wide at steps of 100: slot 0 covers 24 to 116 and slot 1 starts at 124.
        auto& slotButton = Tappable(Button("Slot" + std::to_string(i), f, topLeft,
                                           {24 + 100 * static_cast<float>(i), -864}, {92, 92}, ""));
        // The button's own image serves as the slot's background, with the item picture over it
        // and the small add sign on the corner. Those two take no taps, so a touch anywhere on the
        // slot reaches the button.
        auto& slot = slotButton.gameObject().AddComponent<ThisPanelHoboStats_Slot>();
        slot.slotIndex = static_cast<int>(i);
        slot.button = &slotButton;
        slot.currentSpriteBack = slotButton.gameObject().GetComponent<platform::ui::Image>();
        slot.currentSpriteItem = &Panel("Item", slotButton.transform(), Anchor::Stretch(), {}, {-16, -16},
                                        platform::Color::White());
        slot.currentSpriteItem->raycastTarget = false;
        slot.currentSpriteAddIcon = &Panel("Add", slotButton.transform(), topRight, {6, 6}, {36, 36},
                                           platform::Color::Clear());
        slot.currentSpriteAddIcon->raycastTarget = false;
        card.slots[i] = &slot;
    }

    card.bottomButtonRoom = &Tappable(Button("ButtonRoom", f, Anchor::Bottom(), {0, 112}, {290, 76}, "", Palette::PanelLight));
    if (auto* caption = card.bottomButtonRoom->gameObject().GetComponentInChildren<platform::ui::Text>(true))
        caption->color = Palette::Text;
    card.bottomButtonRoom->gameObject().SetActive(false);
    card.bottomButtonAssign =
        &Tappable(Button("ButtonAssign", f, Anchor::Bottom(), {0, 20}, {290, 80}, "Assign", Palette::ButtonAlt));
    // Assign and Cancel share one place at the bottom, so they must not be shown together; the
    // card starts with Assign.
    card.bottomButtonCancel =
        &Tappable(Button("ButtonCancel", f, Anchor::Bottom(), {0, 20}, {290, 80}, "Cancel", Palette::Warning));
    card.bottomButtonCancel->gameObject().SetActive(false);
    card.m_streetAssignButton =
        &Tappable(Button("ButtonStreet", f, Anchor::Bottom(), {0, 200}, {290, 76}, "Send out", Palette::Button));
    card.m_streetAssignButton->gameObject().SetActive(false);
    return card;
}

// Puts two effects of the same type on the view, both scaling the same box. The first opens it.
// The second runs the other way, from full size to nothing, and is kept from starting on enable,
// or the two would fight over the scale at opening. The owner gets the second one in disappear, to
// play it when closing.
void AddScaleEffects(GameObject& view, GameObject& box, platform::Ref<UIAppearEffectBase>& disappear) {
    view.AddComponent<UIAppearEffectScaleUp>().m_target = &box;
    auto& vanish = view.AddComponent<UIAppearEffectScaleUp>();
    vanish.m_target = &box;
    vanish.m_activateOnEnable = false;
    vanish.m_startScale = {1, 1, 1};
    vanish.m_finalScale = {0, 0, 0};
    disappear = &vanish;
}

ThisPanelHoboStats& BuildSingleCard(Transform& hud) {
    // The card rectangle is scaled, so the effects scale a holder around it. It keeps to the left
    // half: the camera frames the hobo in the middle, where he must stay free to be dragged.
    auto& holder = Element("PanelHoboStats", hud, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {12, -40}, {cardWidth, cardHeight});
    ThisPanelHoboStats& card = BuildCard(holder.transform(), false);
    auto& rect = platform::ui::RectTransform::Of(card.gameObject());
    // BuildCard anchors a card to the left edge, as the list needs it. Here it is centred in its
    // holder, so that the holder's scale grows it evenly: 340 by 1160 becomes about 462 by 1578.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({});
    holder.transform().localScale = {singleCardScale, singleCardScale, 1};
    // The card object is what opens and closes; its holder stays.
    auto& box = *card.gameObject().transform().GetChild(0);
    AddScaleEffects(card.gameObject(), box.gameObject(), card.m_dissapearEffect);
    card.gameObject().SetActive(false);
    // The card is already hidden here, so it is told to listen now and does not depend on having
    // been opened once.
    card.ListenForHobos();
    Static_Panels::s_hoboCard = &card;  // known from the start, while still hidden and so not yet created
    return card;
}

// A button showing the chosen skill, with a body of five choices hanging below it. The clicks
// capture the component by reference, which holds because the buttons are children of the
// component's own object and go with it.
ThisPanelAllHobosSkill& BuildDropDown(Transform& box, ThisPanelAllHobos& list) {
    auto& holder = Element("PanelAllHobosSkill", box, topLeft, {30, -30}, {420, 90});
    auto& skill = holder.gameObject().AddComponent<ThisPanelAllHobosSkill>();
    skill.panelAllHobos = &list;
    // A clear button far larger than the box, so that a tap beside the open choices closes them.
    // It is created first and so lies behind the button and the choices, which would otherwise
    // never get a tap.
    auto& backlight = Button("Backlight", holder.transform(), Anchor::Centre(), {}, {4000, 4000}, "", platform::Color::Clear());
    backlight.gameObject().tag = "UI";
    auto& open = Tappable(Button("ButtonSkill", holder.transform(), Anchor::Stretch(), {}, {}, "", Palette::PanelLight));
    skill.textSkill = &Label("Skill", open.transform(), Anchor::Stretch(), {-20, 0}, {-60, 0}, "SCRAP", 40,
                             TextAnchor::MiddleCenter, Palette::Text);
    skill.imageArrow = &Panel("Arrow", open.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-20, 0}, {30, 30},
                              Palette::Button).gameObject();
    // Anchored to the holder's lower edge with its pivot at the top, so it opens downwards. Its
    // height is five steps of 84 plus 12 for the margins: the last choice runs from 342 to 422
    // within 432.
    auto& body = Panel("Skills", holder.transform(), {{0, 0}, {1, 0}, {0.5f, 1}}, {0, -6}, {0, 5 * 84.0f + 12},
                       Palette::Panel);
    body.gameObject().tag = "UI";
    for (std::size_t k = 0; k < statLabels.size(); ++k) {
        auto& choice = Tappable(Button(statLabels[k], body.transform(), {{0, 1}, {1, 1}, {0.5f, 1}},
                                       {0, -6 - 84 * static_cast<float>(k)}, {-12, 80}, statLabels[k], Palette::Button));
        // k is captured by value because each button has to keep its own number after the loop has
        // moved on.
        OnClick(choice, [&skill, k] { skill.SetSkill(static_cast<int>(k)); });
    }
    OnClick(open, [&skill] { skill.PanelOpenClose(); });
    OnClick(backlight, [&skill] { skill.PanelClose(); });
    skill.panelSKills = &body.gameObject();
    skill.backlight = &backlight.gameObject();
    skill.rectTransform = &platform::ui::RectTransform::Of(body.gameObject());
    body.gameObject().SetActive(false);
    backlight.gameObject().SetActive(false);
    return skill;
}

// The dimming and the view are siblings under a root that stays active. The effects scale only the
// box, so the dimming always covers the whole screen, and both are switched off separately at the
// end.
ThisPanelAllHobos& BuildList(Transform& hud, GameScenes::MainGameParts& parts) {
    auto& root = Element("AllHobos", hud, Anchor::Stretch(), {}, {});
    auto& dim = Panel("Backlight", root.transform(), Anchor::Stretch(), {}, {}, {0, 0, 0, 0.6f});
    dim.gameObject().tag = "UI";
    auto& view = Element("PanelAllHobos", root.transform(), Anchor::Stretch(), {}, {});
    auto& list = view.gameObject().AddComponent<ThisPanelAllHobos>();
    // Below the HUD's settings button.
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {0, -130}, {1060, 1420}, Palette::Panel);
    box.gameObject().tag = "UI";
    // Smaller as a whole in a landscape window, where it would not fit.
    view.gameObject().AddComponent<ScaleToFit>().content = &platform::ui::RectTransform::Of(box.gameObject());
    AddScaleEffects(view.gameObject(), box.gameObject(), list.m_disappearEffect);
    Label("Title", box.transform(), topRight, {-130, -30}, {420, 90}, "Hobos", 60, TextAnchor::MiddleRight);
    auto& close = Tappable(Button("ButtonClose", box.transform(), topRight, {-20, -20}, {100, 100}, "X"));
    OnClick(close, [&list] { list.ClosePanel(); });

    // The viewport is an exact number of cards wide, so no card is cut off when the strip rests on
    // a card's edge.
    const PagedStrip strip =
        HorizontalStrip(box.transform(), {0, -40}, {ThisPanelAllHobos::VISIBLE_CARDS * cardWidth, cardHeight});
    auto& viewport = strip.viewport;
    auto& cards = strip.content;
    auto& scrollbar = strip.scrollbar;
    auto& swipe = viewport.gameObject().AddComponent<ScrollSwipeHandler>();

    // Inside the box, over the edges of the outer cards.
    OnClick(ArrowButton("ButtonLeft", box.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {8, -40}, 90, true),
            [&list] { list.NextCardL(); });
    OnClick(ArrowButton("ButtonRight", box.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-8, -40}, 90, false),
            [&list] { list.NextCardR(); });

    // The list gets the card template by its name, which Build registers before calling here.
    list.hoboCard = MainGameHoboPanels::hoboCardTemplate;
    list.managerHumans = parts.managers->managerObjectHumans;
    list.backlgiht = &dim.gameObject();
    list.content = &cards.gameObject();
    list.scrollbar = &scrollbar;
    list.swipeHandler = &swipe;
    list.m_managerCamera = parts.camera;
    // Built after the strip and the arrows, so that the open choices and their backlight lie over
    // the cards and get the taps first.
    list.panelAllHobosSkill = &BuildDropDown(box.transform(), list);
    // Made here so that an empty list can say what to do; it stays hidden until the list asks for
    // it.
    list.emptyNote = &Label("Empty", box.transform(), Anchor::Centre(), {0, 0}, {900, 300},
                            "Nobody lives in the shelter yet.\nTap a hobo by the entrance,\nthen drag him into a room.",
                            44)
                          .gameObject();
    list.emptyNote->SetActive(false);
    dim.gameObject().SetActive(false);
    view.gameObject().SetActive(false);
    return list;
}

ThisPanelGetRidOf& BuildGetRidOf(Transform& hud) {
    auto& root = Element("GetRidOf", hud, Anchor::Stretch(), {}, {});
    // A button without an action: it takes the taps that miss the popup, so they do not reach what
    // is behind.
    auto& dim = Button("Backlight", root.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f});
    dim.gameObject().tag = "UI";
    auto& view = Element("PanelGetRidOf", root.transform(), Anchor::Stretch(), {}, {});
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {}, {820, 560}, Palette::Panel);
    box.gameObject().tag = "UI";
    // Only the opening is animated here, as no second effect is added for closing.
    view.gameObject().AddComponent<UIAppearEffectScaleUp>().m_target = &box.gameObject();
    Label("Question", box.transform(), Anchor::Top(), {0, -60}, {740, 200}, "Send this hobo away?", 58);
    auto& popup = view.gameObject().AddComponent<ThisPanelGetRidOf>();
    popup.buttonYes = &Tappable(
        Button("ButtonYes", box.transform(), Anchor::Bottom(), {-190, 70}, {330, 130}, "Yes", Palette::Warning));
    popup.buttonNo = &Tappable(
        Button("ButtonNo", box.transform(), Anchor::Bottom(), {190, 70}, {330, 130}, "No", Palette::ButtonAlt));
    popup.backlight = &dim.gameObject();
    // A tap beside the popup shakes nothing and closes nothing: the player answers.
    dim.gameObject().SetActive(false);
    view.gameObject().SetActive(false);
    return popup;
}
}  // namespace

// The order of the steps matters. The single card comes before the sprites because it supplies the
// name of the noise sprite, and the template comes before the list that uses it. The bottom bar is
// needed last and has to be in the HUD already.
ThisPanelHoboStats& MainGameHoboPanels::Build(GameScenes::MainGameParts& parts, Transform& hud) {
    platform::World& world = platform::World::Get();
    auto& shared = parts.managers->gameObject().AddComponent<Static_Variables>();
    ThisPanelHoboStats& single = BuildSingleCard(hud);
    RegisterSprites(world.GetService<platform::SpriteLibrary>(), shared, single.noiseSprite);
    // The world may still hold the template from an earlier build. Its function captures nothing,
    // so it can be called at any time after Build has returned.
    if (!world.HasTemplate(hoboCardTemplate))
        world.RegisterTemplate(hoboCardTemplate, [](platform::World&, Transform* parent) -> GameObject& {
            return BuildCard(*parent, true).gameObject();
        });
    ThisPanelAllHobos& list = BuildList(hud, parts);
    ThisPanelGetRidOf& getRidOf = BuildGetRidOf(hud);
    // The back key answers the topmost of them: the popup, then the card, then the list.
    auto back = [](platform::ui::Button& button, std::vector<platform::Ref<GameObject>> above) {
        // Each button names the views that lie above it and have to be gone before it may answer
        // the key, so one press closes one view and not the whole stack.
        button.gameObject().AddComponent<UseButtonOnKeyPress>().m_blockObjects = std::move(above);
    };
    back(*getRidOf.buttonNo, {});
    back(*single.closeButton, {&getRidOf.gameObject()});
    // The close button is found by its path, so the names "Box" and "ButtonClose" given in
    // BuildList must stay as they are; the result is used unchecked.
    back(*list.gameObject().transform().Find("Box/ButtonClose")->gameObject().GetComponent<platform::ui::Button>(),
         {&getRidOf.gameObject(), &single.gameObject()});

    // The search includes inactive objects, so a bottom bar that is hidden at this moment still
    // counts. Without one the build stops with an exception, as there would be no way to open the
    // list.
    auto* bottomBar = hud.gameObject().GetComponentInChildren<ThisPanelBottomBar>(true);
    if (!bottomBar) throw std::runtime_error("The hobos button needs the bottom bar, which is not built yet.");
    auto& hobos = Tappable(Button("ButtonHobos", bottomBar->transform(), Anchor::Centre(), {0, 0}, {300, 150}, "Hobos",
                                  Palette::Button));
    auto& opener = hobos.gameObject().AddComponent<ThisPanelAllHobosShow>();
    // The opener sits on the button and holds the list, which is still inactive and so cannot be
    // relied on to open itself.
    opener.panel = &list;
    opener.managerCamera = parts.camera;
    OnClick(hobos, [&opener] { opener.ShowPanel(); });
    return single;
}
