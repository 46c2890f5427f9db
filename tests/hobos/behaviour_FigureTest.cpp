/*
 * Drives a hobo in the main scene and checks what his figure shows: clothes, tools, level number,
 * breathing and the pose he dies in. A test queues a hobo, changes him through his own calls or
 * his animator, lets frames pass where the change needs time, then reads the node tree under his
 * model. The clothes helpers find a container by name and a group by its position, so the order of
 * the groups has to agree with the item type values. What the helpers return is a snapshot, to be
 * taken again after a change.
 */
#include <cmath>
#include <memory>

#include "hobos/DataItem.h"
#include "hobos/HumanLevelView.h"
#include "hobos/ThisHumanAnimationTools.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/ThisHumanFigure.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanUI.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/humans/HumanTemplates.h"
#include "scenes/rooms/RoomTemplates.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using platform::GameObject;
using Type = My_Enums::ItemType;

class BehaviourFigureTest : public behaviourtest::MainSceneTest {
protected:
    // The shown children of the body's group of that type in a container ("Main" or "Items").
    static std::vector<std::string> Shown(const ThisHuman& human, const char* container, Type type) {
        // The item type's number is used as the child index, so reordering the groups or the enum
        // would make this read another kind of clothing.
        const platform::Transform& group =
            *human.modelHuman->transform().Find(container)->GetChild(static_cast<int>(type));
        std::vector<std::string> names;
        // Collects the names of all active models instead of stopping at the first, so two hats
        // left showing together fail a comparison with a one-name list.
        for (const platform::Transform* child : group.Children())
            if (child->gameObject().IsActiveSelf()) names.push_back(child->gameObject().name);
        return names;
    }
    // Per model of each group of the container: whether it shows, and whether its quads are drawn.
    struct Model {
        std::string name;
        bool shown, drawn;
        int quads;
    };
    static std::vector<std::vector<Model>> Models(const ThisHuman& human, const char* container) {
        const ThisHumanBody& body = *human.gameObject().GetComponent<ThisHumanBody>();
        std::vector<std::vector<Model>> groups;
        for (const platform::Transform* group : human.modelHuman->transform().Find(container)->Children()) {
            // The entry is added before its models are read, so a group without models still takes
            // a slot and the index stays equal to the group's position in the tree.
            groups.emplace_back();
            for (const platform::Transform* model : group->Children())
                groups.back().push_back(
                    {model->gameObject().name, model->gameObject().IsActiveSelf(), body.IsDrawn(model->gameObject()),
                     static_cast<int>(
                         model->gameObject().GetComponentsInChildren<platform::SpriteRenderer>(true).size())});
        }
        return groups;
    }
    // Names of the tools now active; an empty list means bare hands, and a tool left over from an
    // earlier state shows up as an extra name.
    static std::vector<std::string> Tools(const ThisHuman& human) {
        std::vector<std::string> names;
        for (const platform::Transform* tool : human.animationTools->transform().Children())
            if (tool->gameObject().IsActiveSelf()) names.push_back(tool->gameObject().name);
        return names;
    }
};

TEST_F(BehaviourFigureTest, WornItemsReplaceTheBaseClothesAndGiveThemBack) {
    ThisHuman& human = QueuedHobo();
    const auto baseHat = Shown(human, "Main", Type::hat);
    // Exactly one is required here because the list is compared again after the hat comes off:
    // with an empty list, that later check would pass with no hat showing.
    ASSERT_EQ(baseHat.size(), 1u) << "one base hat of his own";
    EXPECT_TRUE(Shown(human, "Items", Type::hat).empty());

    human.ItemWear(Type::hat, WornItem(Type::hat, 2));
    EXPECT_TRUE(Shown(human, "Main", Type::hat).empty()) << "the worn hat hides his own";
    EXPECT_EQ(Shown(human, "Items", Type::hat), std::vector<std::string>{"Hat_2"});
    // The second hat goes on without an undo between, so the single undo below has to lead back to
    // his own hat and not to Hat_2.
    human.ItemWear(Type::hat, WornItem(Type::hat, 4));
    EXPECT_EQ(Shown(human, "Items", Type::hat), std::vector<std::string>{"Hat_4"}) << "one hat at a time";

    human.ItemWearUndo(Type::hat);
    EXPECT_EQ(Shown(human, "Main", Type::hat), baseHat) << "taken off, his own hat is back";
    EXPECT_TRUE(Shown(human, "Items", Type::hat).empty());

    // Nothing recorded for trousers: undoing changes no model and still shows his own pair.
    const auto baseTrousers = Shown(human, "Main", Type::trousers);
    human.ItemWearUndo(Type::trousers);
    EXPECT_EQ(Shown(human, "Main", Type::trousers), baseTrousers);
    // An item record never generated shows the base clothes.
    human.ItemWear(Type::jacket, WornItem(Type::jacket, 1, false));
    EXPECT_EQ(Shown(human, "Main", Type::jacket).size(), 1u);
    EXPECT_TRUE(Shown(human, "Items", Type::jacket).empty());
}

// A hobo carries the quads of the models he has shown only; each group keeps a node per model, so
// that the saved choices count them as before.
TEST_F(BehaviourFigureTest, OnlyTheShownModelOfEachGroupIsDrawn) {
    for (const People::Gender gender : {People::Gender::male, People::Gender::female}) {
        ThisHuman& human = QueuedHobo(-20, gender);
        const ThisHumanBody& body = *human.gameObject().GetComponent<ThisHumanBody>();
        // The chosen indexes come from the body's own lists, so the test holds whichever models he
        // was given, while the model counts are fixed. The -1 entries match no index, as the loop
        // starts at 0: in Items all six models of a group must be hidden, undrawn and without
        // quads.
        const struct {
            const char* container;
            std::vector<int> chosen;  // per group; -1: none shows
            std::vector<int> models;  // per group
        } cases[] = {
            {"Genetics", body.humanGeneticsList, {4, 4}},
            {"Main", body.humanMainList, {4, 4, 3}},
            {"Items", {-1, -1, -1}, {6, 6, 6}},
        };
        for (const auto& c : cases) {
            const auto groups = Models(human, c.container);
            // These size checks come first because both lists are indexed by group below; a
            // missing group stops the test here instead of reading past the end.
            ASSERT_EQ(groups.size(), c.models.size()) << c.container;
            ASSERT_EQ(c.chosen.size(), groups.size()) << c.container;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                SCOPED_TRACE(testing::Message() << c.container << " group " << g);
                ASSERT_EQ(static_cast<int>(groups[g].size()), c.models[g]);
                for (int i = 0; i < c.models[g]; ++i) {
                    const Model& m = groups[g][static_cast<std::size_t>(i)];
                    const bool chosen = i == c.chosen[g];
                    EXPECT_EQ(m.shown, chosen) << m.name;
                    EXPECT_EQ(m.drawn, chosen) << m.name;
                    if (!chosen) {
                        EXPECT_EQ(m.quads, 0) << m.name;
                    } else if (m.name != "Hat_bare") {
                        // Hat_bare is left out of the quad count alone: when chosen, it must still
                        // count as shown and drawn.
                        EXPECT_GT(m.quads, 0) << m.name;
                    }
                }
            }
        }
        // Both genders are queued at -20, so the first is removed before the next one comes. The
        // references to him must not be used after this.
        world().Destroy(&human.gameObject());
        headless.Step();
    }
}

// An item worn is drawn once; taking it off shows the base clothes again, still drawn.
TEST_F(BehaviourFigureTest, AWornItemIsDrawnOnceAndTheBaseClothesComeBack) {
    ThisHuman& human = QueuedHobo();
    const ThisHumanBody& body = *human.gameObject().GetComponent<ThisHumanBody>();
    for (const Type type : {Type::hat, Type::jacket, Type::trousers}) {
        const auto g = static_cast<std::size_t>(type);
        SCOPED_TRACE(testing::Message() << "item type " << g);
        const auto base = static_cast<std::size_t>(body.humanMainList[g]);
        // Reads the tree anew at each call and returns a copy, so it reflects the latest wear or
        // undo. Index 3 is the number of the item worn in this test.
        const auto item = [&] { return Models(human, "Items")[g][3]; };
        human.ItemWear(type, WornItem(type, 3));
        ASSERT_TRUE(item().shown && item().drawn);
        // Kept to compare with the count after the item is put on a second time; drawing it again
        // on top of the first quads would make that count larger.
        const int quads = item().quads;
        EXPECT_GT(quads, 0);
        EXPECT_FALSE(Models(human, "Main")[g][base].shown);
        human.ItemWearUndo(type);
        EXPECT_FALSE(item().shown);
        EXPECT_TRUE(Models(human, "Main")[g][base].shown && Models(human, "Main")[g][base].drawn);
        human.ItemWear(type, WornItem(type, 3));
        EXPECT_EQ(item().quads, quads) << "drawn once";
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Models(human, "Items")[g][i].drawn, i == 3);
    }
}

// Trousers drawn after he first stood swing with him as his own did, and a model drawn while he
// fades dead takes the fade.
TEST_F(BehaviourFigureTest, AModelDrawnLaterMovesAndFadesWithHim) {
    ThisHuman& walker = QueuedHobo();
    headless.StepFrames(3);
    walker.ItemWear(Type::trousers, WornItem(Type::trousers, 2));
    // The agent is sent off directly, with no room assigned, which is enough to bring him into the
    // walking state.
    walker.agent->SetDestination({-10, 0, -2.2f});
    ASSERT_TRUE(Until([&] { return State(walker) == "walk_normal"; }, 1));
    const platform::Transform& trousers = *walker.modelHuman->transform().Find("Items/Trousers/Trousers_2");
    float swing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        headless.Step();
        // The largest angle over 30 frames is kept because a swinging leg passes through zero, and
        // a single sample could catch it there.
        swing = std::max(swing, std::abs(trousers.Find("LegL")->localRotation));
    }
    EXPECT_GT(swing, 10) << "the new legs walk";

    ThisHuman& dying = QueuedHobo(-24);
    dying.HumandDieForever();  // he fades while his angel leaves
    // The opacity of all sprites in tree order, read afresh at each call so that a sprite added by
    // a newly worn hat is included.
    const auto alphas = [&] {
        std::vector<float> a;
        for (const auto* sprite : dying.modelHuman->GetComponentsInChildren<platform::SpriteRenderer>(true))
            a.push_back(sprite->color.a);
        return a;
    };
    // The hat must go on when the fade has visibly begun: at full opacity, a new sprite that
    // missed the fade would look the same as the rest.
    ASSERT_TRUE(Until([&] { return alphas().front() < 0.9f; }, 5)) << "he fades";
    dying.ItemWear(Type::hat, WornItem(Type::hat, 5));
    // One frame passes so that the fade can reach the new sprites; after it, a hat still at 1
    // would differ from the first sprite, which is below 0.9.
    headless.Step();
    const std::vector<float> now = alphas();
    for (const float a : now) EXPECT_FLOAT_EQ(a, now.front());
}

TEST_F(BehaviourFigureTest, TheToolInHisHandsFollowsTheAnimator) {
    ThisHuman& human = QueuedHobo();
    // Between frames, so that his own animation step does not set the parameters back.
    auto* tools = human.gameObject().GetComponent<ThisHumanAnimationTools>();
    human.animator->SetInteger("workId", 2);
    tools->OnFrame();
    EXPECT_EQ(Tools(human), std::vector<std::string>{"2_a"});
    human.animator->SetBool("fireWater", true);
    // workId is still 2 here, so both tools are asked for at once and the result shows which one
    // takes precedence.
    tools->OnFrame();
    EXPECT_EQ(Tools(human), std::vector<std::string>{"fireWater_a"}) << "the hose wins over the work tool";
    human.animator->SetBool("fireWater", false);
    // The hose was showing until now, so the empty list expected below proves two things: the hose
    // is put away, and number 7 brings up nothing.
    human.animator->SetInteger("workId", 7);
    tools->OnFrame();
    EXPECT_TRUE(Tools(human).empty()) << "a tool he does not have: none shows";
    human.animator->SetInteger("workId", 0);
    tools->OnFrame();
    EXPECT_TRUE(Tools(human).empty());
}

TEST_F(BehaviourFigureTest, ALevelUpShowsTheOldNumberUntilTheFlashPeaks) {
    ThisHuman& human = QueuedHobo();
    auto* view = human.ui->headFogs->levelLabel->GetComponent<HumanLevelView>();
    auto digits = [&] { return view->m_textNumber->GetText(); };
    EXPECT_EQ(digits(), "1");
    // The level is set before the event is invoked, so the new number is already in place while
    // the label must still show the old one.
    human.Level = 12;
    human.LeveledUp.Invoke();
    // The number changes at 1.3 + 0.8 = 2.1 s. This stops at 2.0 s, just before it, and the next
    // run ends at 2.2 s, just after; the last one reaches 3.2 s, when the label is back to its
    // normal size.
    headless.RunFor(2.0);
    EXPECT_EQ(digits(), "1") << "the old number for 1.3 + 0.8 s";
    EXPECT_GT(view->transform().localScale.x, 1.5f) << "big at the peak";
    headless.RunFor(0.2);
    EXPECT_EQ(digits(), "12");
    headless.RunFor(1.0);
    EXPECT_FLOAT_EQ(view->transform().localScale.x, 1);
}

TEST_F(BehaviourFigureTest, StandingHobosBreatheTogetherAFewTimesASecond) {
    ThisHuman& one = QueuedHobo(-20);
    // The second hobo comes 0.37 s later, so moving on the same frames cannot be explained by both
    // having started together.
    headless.RunFor(0.37);
    ThisHuman& two = QueuedHobo(-22);
    headless.RunFor(0.5);
    const auto body = [](ThisHuman& h) {
        return h.gameObject().GetComponent<ThisHumanFigure>()->model->transform().localPosition.y;
    };
    ASSERT_TRUE(one.animator->IsInState("idle"));
    ASSERT_TRUE(two.animator->IsInState("idle"));
    // The frames of a second on which either body moved.
    std::vector<int> moved;
    float was[2] = {body(one), body(two)};
    for (int frame = 0; frame < 60; ++frame) {
        headless.Step();
        const float now[2] = {body(one), body(two)};
        // Exact comparison of the heights is intended: between two steps of the breath the body
        // does not move at all, so any difference marks a step.
        if (now[0] != was[0] || now[1] != was[1]) moved.push_back(frame);
        EXPECT_EQ(now[0] != was[0], now[1] != was[1]) << "both breathe on the same frames, frame " << frame;
        was[0] = now[0], was[1] = now[1];
    }
    // Five to seven moves in 60 frames is about one every ten frames; a body moved every frame
    // would give close to 60.
    EXPECT_GE(moved.size(), 5u) << "they breathe";
    EXPECT_LE(moved.size(), 7u) << "in steps, not every frame";
}

// Dead, each lies with his head towards the middle of his room: one by a wall stays inside it.
TEST_F(BehaviourFigureTest, ADeadHoboLiesInsideHisRoom) {
    ThisRoom& room = BuildRoom(behaviourtest::Room::production_0, 1, 1);
    std::vector<ThisHuman*> hobos;
    for (int i = 0; i < 2; ++i) {
        hobos.push_back(&QueuedHobo(-20.0f - 2.0f * static_cast<float>(i)));
        ASSERT_TRUE(room.MoveHumanHere(*hobos.back(), true, false));
    }
    // Both must have reached their places first, since where he lies is judged from where he stood
    // in the room.
    ASSERT_TRUE(Until([&] { return hobos[0]->work && hobos[1]->work; }, 2));
    const float middle = room.transform().GetPosition().x;
    // The room is two cells wide, so from its middle to either wall is one cell width.
    const float halfWidth = RoomTemplates::cellWidth;  // two cells
    for (ThisHuman* hobo : hobos) {
        hobo->hpCurrent(0);
        headless.RunFor(1.5);
        // Searching backwards from position 0 can match only at the start, so this accepts any
        // state whose name begins with "die".
        ASSERT_EQ(State(*hobo).rfind("die", 0), 0u);
        const platform::Transform& body = hobo->gameObject().GetComponent<ThisHumanFigure>()->model->transform();
        // Feet and head are two points on the body's own upright axis, turned into scene
        // positions. Standing, they would share one x; lying flat, they lie a full body height
        // apart.
        const float feet = body.TransformPoint({0, 0, 0}).x;
        const float head = body.TransformPoint({0, HumanTemplates::height, 0}).x;
        SCOPED_TRACE(testing::Message() << "feet " << feet << " head " << head << " room " << middle);
        EXPECT_NEAR(std::abs(head - feet), HumanTemplates::height, 0.01f) << "lying";
        // Holds for both sides: with the feet left of the middle the head must be further right,
        // and with the feet right of it the head must be further left.
        EXPECT_EQ(head > feet, middle > feet) << "head towards the middle";
        for (const float x : {feet, head}) EXPECT_LE(std::abs(x - middle), halfWidth);
    }
}

}  // namespace
