// Helpers shared by the front-end tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace kz_test {

// Runs f with standard output captured and returns what it printed.
inline std::string capture_stdout(const std::function<void()> &f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// The numbers of the diagnostics in captured output, in order.
inline std::vector<int> message_numbers(const std::string &output) {
    std::vector<int> numbers;
    std::regex number(R"(\[(\d+)\])");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi((*it)[1]));
    return numbers;
}

}  // namespace kz_test
