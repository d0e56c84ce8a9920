// A module opened for the traditional build's code generation, with the
// module's temporary area entered, as the code generator enters it.
#pragma once

#include <string>

#include "codegen/codegen_fixture.h"

namespace codegen_test {

class TraditionalCodegen : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        tmp_enter_main();
    }
    // The name of the current temporary area's symbol.
    static std::string tmp_name() { return tmp_get_sym()->name; }
};

}  // namespace codegen_test
