// The pull-style generator that every long disk operation is built on.
#include "Generator.h"
#include "Bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Counts copies and the instances alive, to see what the generator does with its values.
struct Tracked {
    static inline int copies = 0;
    static inline int alive = 0;
    int value = 0;
    explicit Tracked(int v = 0) : value(v) { ++alive; }
    Tracked(const Tracked& o) : value(o.value) {
        ++copies;
        ++alive;
    }
    Tracked(Tracked&& o) noexcept : value(o.value) { ++alive; }
    Tracked& operator=(const Tracked& o) {
        value = o.value;
        ++copies;
        return *this;
    }
    Tracked& operator=(Tracked&&) noexcept = default;
    ~Tracked() { --alive; }
};

class GeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override { Tracked::copies = Tracked::alive = 0; }
};

Generator<int> counting(int n, int* steps) {
    for (int i = 1; i <= n; ++i) {
        ++*steps;
        co_yield i;
    }
}

TEST_F(GeneratorTest, EachValueTakenRunsOneStep) {
    int steps = 0;
    auto g = counting(3, &steps);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(g.next(), 1);
    EXPECT_EQ(steps, 1);
    std::vector<int> rest;
    for (int v : g)
        rest.push_back(v);
    EXPECT_EQ(rest, (std::vector<int>{2, 3}));
    EXPECT_EQ(g.next(), std::nullopt);
}

Generator<int> failingAfter(int n) {
    for (int i = 0; i < n; ++i)
        co_yield i;
    throw std::runtime_error("producer failed");
}

TEST_F(GeneratorTest, ProducerFailureReachesTheConsumerOnce) {
    auto g = failingAfter(1);
    EXPECT_EQ(g.next(), 0);
    EXPECT_THROW(g.next(), std::runtime_error);
    EXPECT_EQ(g.next(), std::nullopt);
}

Generator<Tracked> firstOf(const Tracked& t) {
    co_yield Tracked(t.value);
}

TEST_F(GeneratorTest, ArgumentIsNotCopiedIntoTheGenerator) {
    // A generator of T taking one T must not start with a copy of its argument (a large chunk
    // of audio, say).
    const Tracked arg(7);
    auto g = firstOf(arg);
    EXPECT_EQ(Tracked::copies, 0);
    EXPECT_EQ(Tracked::alive, 1);
    auto v = g.next();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value, 7);
    EXPECT_EQ(Tracked::copies, 0);
}

Generator<Tracked> producing(int n, std::vector<int>* aliveAtEachStep) {
    for (int i = 0; i < n; ++i) {
        aliveAtEachStep->push_back(Tracked::alive);
        co_yield Tracked(i);
    }
}

TEST_F(GeneratorTest, IteratorLetsGoOfAValueBeforeTheNextIsMade) {
    std::vector<int> alive;
    int sum = 0;
    for (const Tracked& t : producing(4, &alive))
        sum += t.value;
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(alive, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Tracked::copies, 0);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(GeneratorTest, AbandonedGeneratorReleasesItsState) {
    {
        std::vector<int> alive;
        auto g = producing(5, &alive);
        g.next();
    }
    EXPECT_EQ(Tracked::alive, 0);
}

} // namespace
