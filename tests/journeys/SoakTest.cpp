/*
 * Calls test::Soak with 1000 once for each of the parameters 1 to 4.
 */
#include "support/Soak.h"

#include <gtest/gtest.h>

namespace {

class RandomPlay : public testing::TestWithParam<quint32> {};

TEST_P(RandomPlay, AcrossTheWholeAppBreaksNothing) {
    test::Soak(GetParam(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Short, RandomPlay, testing::Values(1, 2, 3, 4));

} // namespace
