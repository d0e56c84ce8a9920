// The traditional build's compiler temporaries: the module's area in access
// RAM, and the saves of temporaries live across a call without stack-usage
// records.
#include "traditional/traditional_fixture.h"

#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

class TraditionalTemporaries : public TraditionalCodegen {
protected:
    static section_record *section_named(const char *name) {
        for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s))
            if (std::string(s->name) == name) return s;
        return nullptr;
    }
};

TEST_F(TraditionalTemporaries, TheModuleAreaLiesInAccessRam) {
    sym_record *t = tmp_get_sym();
    for (const type_record *r = t->data.var.type; r; r = r->next) EXPECT_EQ(r->range, NEAR_RANGE);
    inst_t *ins = ikz_MOVWF(t, 1, 1);
    EXPECT_EQ(std::string(inst_print(ins)), std::string("movwf ") + t->name + " + 1, 0");
    inst_free(ins);
    tmp_alloc(3);
    tmp_clear();
    testing::internal::CaptureStdout();
    tmp_exit_main();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(get_error_count(), 0);
    section_record *s = section_named(".tmpdata");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, TMPDATA_SCN);
    EXPECT_EQ(s->flags, SCN_OVERLAY | SCN_ACCESS);
    EXPECT_EQ(t->data.var.type->data.array.count, 3);
}

TEST_F(TraditionalTemporaries, LiveTemporariesAreSavedAroundACall) {
    sym_record *t = tmp_get_sym();
    sym_record *f = function("f");
    const std::string n = t->name;
    // Byte 0 written before the call and read after it; byte 1 written by a
    // MOVFF before the call and read after it; byte 2 read after the call
    // but never written before it.
    ocode_t *code = add(nullptr, ikz_MOVWF(t, 0, 0));
    code = objAppend(code, okzMovFFX(1, WREGsym, 0, t, 1, {1, "t.c"}));
    code = objAppend(code, ocodePushTemps({2, "t.c"}));
    code = objAppend(code, okzCallCMATHKZ(f, {2, "t.c"}));
    code = objAppend(code, ocodePopTemps({3, "t.c"}));
    code = add(code, ikz_opWF(MOVF, t, 0, 0));
    code = add(code, ikz_opWF(MOVF, t, 1, 0));
    code = add(code, ikz_opWF(MOVF, t, 2, 0));
    code = tmp_save_and_restore(code);
    EXPECT_EQ(listing(code),
              (lines{"movwf " + n + ", 0", "movff WREG / " + n + " + 1", "movff " + n + " / POSTINC1",
                     "movff " + n + " + 1 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                     "movff INDF1 / " + n + " + 1", "movf POSTDEC1, 1, 0", "movff INDF1 / " + n,
                     "movf " + n + ", 0, 0", "movf " + n + " + 1, 0, 0", "movf " + n + " + 2, 0, 0"}));
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
    objFree(code);
}

}  // namespace
}  // namespace codegen_test
