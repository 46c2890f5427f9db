// How a graph keeps its nodes: the blocks they live in, and the layouts many instances share.

#include "platform/nrbf/Arena.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace platform::nrbf;

// Alignment is checked as each piece is handed out, but overlap only after the last one, because a
// later piece could still run into an earlier one.
TEST(GraphMemoryTest, TheArenaHandsOutAlignedPiecesThatDoNotOverlap) {
    struct Piece {
        std::size_t bytes;
        std::size_t alignment;
    };
    // Small pieces of every alignment, then one larger than a block, then small ones again.
    const std::vector<Piece> pieces{{1, 1}, {3, 2}, {8, 8}, {5, 16}, {40, 8}, {1, 64}, {300, 8}, {2, 4}, {7, 1}};
    Arena arena(64);
    std::vector<std::pair<std::uint8_t*, std::size_t>> given;
    for (const Piece& piece : pieces) {
        auto* at = static_cast<std::uint8_t*>(arena.Allocate(piece.bytes, piece.alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % piece.alignment, 0u) << piece.bytes;
        // Each piece is filled with its own index, so an overlap leaves a foreign number in the
        // earlier piece, and the loop below names that piece.
        std::memset(at, static_cast<int>(given.size()), piece.bytes);
        given.emplace_back(at, piece.bytes);
    }
    for (std::size_t i = 0; i < given.size(); ++i)
        for (std::size_t b = 0; b < given[i].second; ++b)
            ASSERT_EQ(given[i].first[b], static_cast<std::uint8_t>(i)) << "piece " << i << " was written over";
}

TEST(GraphMemoryTest, AMemberAddedToOneInstanceOfASharedLayoutLeavesTheOthers) {
    Graph graph;
    auto layout = ClassLayout::Make("Point", "Lib", {{"x", Type::Int32()}});
    ClassObject& first = graph.NewInstance(layout, false);
    ClassObject& second = graph.NewInstance(layout, false);
    EXPECT_EQ(&first.Layout(), &second.Layout()) << "one layout for both";
    first.ValueAt(0) = Primitive::Int32(1);
    second.ValueAt(0) = Primitive::Int32(2);
    // The added member must give second a layout of its own. Changing the shared one in place
    // would make first claim two members while it holds one value.
    second.Add("y", Primitive::Int32(3));
    EXPECT_EQ(first.Layout().Members().size(), 1u);
    EXPECT_EQ(second.Layout().Members().size(), 2u);
    EXPECT_EQ(layout->Members().size(), 1u);
    EXPECT_EQ(second.Get<std::int32_t>("y"), 3);
    // Still written as two classes of one name with two member lists.
    graph.SetRoot(List::Make(graph, Type::Object(), {&first, &second}));
    EXPECT_NO_THROW(Writer::Write(graph));
}

TEST(GraphMemoryTest, AMovedGraphKeepsItsNodesAndTheirLayouts) {
    Graph graph;
    // The test keeps no handle on this layout, so after the moves it has to be kept alive by the
    // graph or its nodes.
    ClassObject& point = graph.NewInstance(ClassLayout::Make("Point", "Lib", {{"x", Type::Int32()}}), false);
    point.ValueAt(0) = Primitive::Int32(7);
    graph.SetRoot(point);
    Graph moved = std::move(graph);
    const ClassObject& root = moved.RootClass("Point");
    // Compares addresses: a move hands over the nodes without relocating them, so references taken
    // earlier, such as point, stay usable.
    EXPECT_EQ(&root, &point);
    EXPECT_EQ(root.Get<std::int32_t>("x"), 7);
    // Starts as an existing graph, so that move assignment is covered besides move construction.
    Graph assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.RootClass("Point").Layout().Name(), "Point");
    EXPECT_FALSE(Writer::Write(assigned).empty());
}

}  // namespace
