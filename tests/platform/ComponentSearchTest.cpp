/*
 * Checks that component lookups return the right object for final classes, open bases and a class
 * whose Component part is not at its start. Marks tell instances of one type apart, and positions
 * in the object's component list serve as the reference for pointer checks. A second test runs the
 * same lookups down and up a three-level hierarchy.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

class SearchBase : public Component {};
class SearchDerived : public SearchBase {};
class SearchLeaf final : public Component {
public:
    int mark = 0;
};
class SearchOtherLeaf final : public Component {};

// Component is not the first base: the found pointer must be the object's, not the base's.
struct SearchFront {
    virtual ~SearchFront() = default;
    double padding[3]{};
};
class SearchLayered final : public SearchFront, public Component {
public:
    int mark = 0;
};

class ComponentSearchTest : public testsupport::WorldTest {};

TEST_F(ComponentSearchTest, FinalAndOpenClassesAreFoundByWhatTheyAre) {
    GameObject& o = headless.Create("Holder");
    o.AddComponent<SearchDerived>();
    o.AddComponent<SearchLeaf>().mark = 1;
    o.AddComponent<SearchLayered>().mark = 2;
    o.AddComponent<SearchLeaf>().mark = 3;
    const GameObject& view = o;

    ASSERT_NE(o.GetComponent<SearchLeaf>(), nullptr);
    // Two leaves were added, with marks 1 and 3; a single lookup gives the one added first.
    EXPECT_EQ(o.GetComponent<SearchLeaf>()->mark, 1);
    EXPECT_EQ(view.GetComponent<const SearchLeaf>()->mark, 1);
    ASSERT_NE(o.GetComponent<SearchLayered>(), nullptr);
    EXPECT_EQ(o.GetComponent<SearchLayered>()->mark, 2);
    // The cast moves the pointer from the whole object to its Component part, which is what the
    // list holds. A lookup that skipped this offset would fail here.
    EXPECT_EQ(static_cast<Component*>(o.GetComponent<SearchLayered>()), o.Components()[2].get());
    // An open base still finds what derives from it.
    EXPECT_EQ(o.GetComponent<SearchBase>(), o.Components()[0].get());
    EXPECT_EQ(o.GetComponent<SearchOtherLeaf>(), nullptr);

    const auto leaves = o.GetComponents<SearchLeaf>();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[1]->mark, 3);
}

TEST_F(ComponentSearchTest, ChildrenAndParentsAreSearchedByTheSameRule) {
    GameObject& root = headless.Create("Root");
    GameObject& child = world().CreateGameObject("Child", &root.transform());
    GameObject& hidden = world().CreateGameObject("Hidden", &child.transform());
    root.AddComponent<SearchLayered>().mark = 7;
    child.AddComponent<SearchLeaf>().mark = 1;
    hidden.AddComponent<SearchLeaf>().mark = 2;
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentsInChildren<SearchLeaf>().size(), 1u);
    // The argument adds inactive objects, so the hidden leaf counts as well.
    EXPECT_EQ(root.GetComponentsInChildren<SearchLeaf>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<SearchLeaf>()->mark, 1);
    // The search begins at an inactive object and passes a parent without a match before it
    // reaches the root.
    EXPECT_EQ(hidden.GetComponentInParent<SearchLayered>()->mark, 7);
    EXPECT_EQ(child.GetComponentInParent<SearchOtherLeaf>(), nullptr);
}

}  // namespace
