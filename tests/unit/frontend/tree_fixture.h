// Helpers shared by the front-end tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "frontend/pcodehl.h"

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

// A specifier list of new nodes with these codes.
inline kz::typehl *list_of(std::initializer_list<int> codes) {
    kz::typehl *list = kz::new_typehl();
    for (int code : codes) kz::typehl_append(list, kz::new_typenodehl(code));
    return list;
}

// The codes of a list, checking its back links and its tail on the way.
inline std::vector<int> codes_of(const kz::typehl *list) {
    std::vector<int> codes;
    const kz::typenodehl *prev = nullptr;
    for (const kz::typenodehl *n = list->head; n; prev = n, n = n->next) {
        EXPECT_EQ(n->prev, prev) << "back links";
        codes.push_back(n->code);
    }
    EXPECT_EQ(list->tail, prev);
    return codes;
}

}  // namespace kz_test
