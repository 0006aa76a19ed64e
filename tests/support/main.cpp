#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace {

/// Collects the selected tests in place of running them: it is heard before the first one starts.
class OneProcessPerTest final : public testing::EmptyTestEventListener {
public:
    explicit OneProcessPerTest(const char* program) : program_(program) {}

    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (const std::string& name : SelectedTests(tests)) {
            if (orb::RunProgram({program_, "--gtest_brief=1", "--gtest_filter=" + name})) continue;
            std::printf("FAILED: %s\n", name.c_str());
            ++failed;
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed > 0);
    }

private:
    static std::vector<std::string> SelectedTests(const testing::UnitTest& tests) {
        std::vector<std::string> names;
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
            }
        }
        return names;
    }

    std::string program_;
};

}  // namespace

/// The game keeps state in statics, as a program that launches once may. So each test gets a process of its own.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest(argv[0]));
    return RUN_ALL_TESTS();
}
