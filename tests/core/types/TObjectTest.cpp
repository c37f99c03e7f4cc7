/*
 * Checks how parent links between TObject nodes steer disposal. Each Node writes its label to a
 * log when its dispose hook runs, so the log shows who was disposed and in what order. The tests
 * cover a whole subtree, changed parents, a parent of another IObject kind, and nodes destroyed
 * without being disposed.
 */
#include "core/types/TObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::types {
namespace {

using Log = std::vector<std::string>;

class Node : public TObject {
public:
    Node(std::string label, Log& log, IObject* parent = nullptr)
        : TObject(parent), label_(std::move(label)), log_(log) {}

protected:
    void PerformDispose() override { log_.push_back(label_); }

private:
    std::string label_;
    // Held by reference, so the log has to outlive the node; the tests declare it first.
    Log& log_;
};

// An IObject of another kind: it keeps no children.
class Foreign : public IObject {
public:
    IObject* Parent() const override { return nullptr; }
    bool Disposed() const override { return disposed_; }
    std::string Name() const override { return "foreign"; }
    void Dispose() override { disposed_ = true; }

private:
    bool disposed_ = false;
};

TEST(TObjectTest, DisposesTheSubtreeChildrenFirstAndOnce) {
    Log log;
    Node root("root", log);
    Node child("child", log, &root);
    Node left("left", log, &child);
    Node right("right", log, &child);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_FALSE(root.Disposed());

    root.Dispose();
    // Has to stop the test on failure, since the iterator arithmetic below needs four entries.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(Log(log.begin() + 2, log.end()), (Log{"child", "root"}));
    // The order among siblings is left open: "left" and "right" may come either way round, as long
    // as both precede "child".
    EXPECT_TRUE(std::is_permutation(log.begin(), log.begin() + 2, Log{"left", "right"}.begin()));
    for (const Node* node : {&root, &child, &left, &right}) EXPECT_TRUE(node->Disposed());

    root.Dispose();
    child.Dispose();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(left.Parent(), &child);  // links stay
}

TEST(TObjectTest, ParentLinksDecideWhoIsDisposedWithWhom) {
    Log log;
    Node first("first", log);
    Node second("second", log);
    Node unparented("unparented", log, &first);
    Node moved("moved", log, &first);
    unparented.SetParent(nullptr);
    moved.SetParent(&second);  // still listed with the first parent too
    EXPECT_EQ(unparented.Parent(), nullptr);
    EXPECT_EQ(moved.Parent(), &second);

    first.Dispose();
    // "moved" goes with its first parent although Parent() names the second, while "unparented" is
    // spared because a null parent takes it off the list.
    EXPECT_EQ(log, (Log{"moved", "first"}));
    EXPECT_FALSE(unparented.Disposed());
}

TEST(TObjectTest, ForeignParentIsStoredButDisposesNothing) {
    Log log;
    Foreign foreign;
    // TObject accepts any IObject as parent, but a foreign one has no list to enter the node in,
    // so its Dispose cannot reach the node.
    Node node("node", log, &foreign);
    EXPECT_EQ(node.Parent(), &foreign);
    EXPECT_EQ(node.Name(), "");
    foreign.Dispose();
    EXPECT_FALSE(node.Disposed());
    node.SetParent(nullptr);
    EXPECT_EQ(node.Parent(), nullptr);
}

TEST(TObjectTest, NodesThatGoAwayLeaveNoLinksBehind) {
    Log log;
    Node root("root", log);
    auto parent = std::make_unique<Node>("parent", log);
    Node orphan("orphan", log, parent.get());
    { Node shortLived("short-lived", log, &root); }
    // Destroying the parent must clear the orphan's link, which would otherwise dangle.
    parent.reset();
    EXPECT_EQ(orphan.Parent(), nullptr);
    root.Dispose();
    // Neither "short-lived" nor "parent" appears: destruction alone does not run the hook, and the
    // root no longer knows the node that went away.
    EXPECT_EQ(log, Log{"root"});
}

}  // namespace
}  // namespace vornhald::types
