/*
 * Runs all tests under GoogleMock and turns ham::ReportFailure into test failures.
 */
#include <gmock/gmock.h>

#include "support/GameDriver.h"

void ham::ReportFailure(const std::string& what) {
    ADD_FAILURE() << what;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
