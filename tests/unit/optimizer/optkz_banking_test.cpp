// Banking optimization and W tracking.
#include "optimizer/optkz_banking.h"

#include <cstring>

#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

using Banking = Rounds;

// Sets the bank on the record itself and hands the same record back, so a declaration and its
// placement fit in one expression. The mark must be set before the passes run, since they can
// compare two variables by bank number only where one is recorded.
sym_record *in_bank(sym_record *sym, int bank) {
    sym->bank_known = 1;
    sym->bank_number = bank;
    return sym;
}

sym_record *in_section(sym_record *sym, const char *section) {
    sym->section_known = 1;
    // Each symbol gets its own copy of the name, so two variables in "fast" hold different
    // pointers to equal text. The rows that expect them to share a bank therefore hold only if
    // sections are compared by their text.
    sym->section_name = strdup(section);
    return sym;
}

// Both passes together. Rows that need to show which of the two does the work pass one flag alone
// instead.
constexpr unsigned NW = P_BANKING | P_WREG;

// Two ways into a block that selects bank 3: one selects bank 3, the other
// the given bank.
void join(Rounds &t, int bank) {
    // The path that falls through selects bank 3 and jumps over the other one; the taken path
    // selects the given bank and falls into J. Each selection is followed by a store to a variable
    // of its own, so that no selection is all of its block and the expected text shows which path
    // a line belongs to.
    t.bz("L");
    t.i(ikz_MOVLB(3));
    t.i(ikz_MOVWF(Optimizer::variable("a"), 0, 1));
    t.bra("J");
    t.at("L");
    t.i(ikz_MOVLB(bank));
    t.i(ikz_MOVWF(Optimizer::variable("b"), 0, 1));
    t.at("J");
    // This is the selection under test. With bank 3 on both paths it is redundant and goes; with
    // bank 4 on one path the bank at J depends on the way in, so it must stay.
    t.i(ikz_MOVLB(3));
    t.i(ikz_MOVWF(Optimizer::variable("c"), 0, 1));
    t.i(ikz_RETURN(0));
}

// Each row builds the body of a function, runs the given passes and compares the whole listing, so
// an instruction wrongly removed, added or moved fails the row as surely as a missed removal.
TEST_F(Banking, BankSelections) {
    const struct {
        const char *what;
        unsigned passes;
        void (*build)(Rounds &);
        const char *after;
    } cases[] = {
        {"a second MOVLB of the same bank goes", NW,
         [](Rounds &t) {
             t.i(ikz_MOVLB(2));
             t.i(ikz_MOVWF(Optimizer::variable("a"), 0, 1));
             t.i(ikz_MOVLB(2));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb 2; movwf a, 1; return 0; }"},
        {"... not with the banking pass off and W tracking on", P_WREG,
         [](Rounds &t) {
             t.i(ikz_MOVLB(2));
             t.i(ikz_MOVWF(Optimizer::variable("a"), 0, 1));
             t.i(ikz_MOVLB(2));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb 2; movwf a, 1; movlb 2; return 0; }"},
        {"BANKSEL of a variable placed in the same bank, or in the same section, goes", NW,
         [](Rounds &t) {
             sym_record *x = in_bank(Optimizer::variable("x"), 3), *y = in_bank(Optimizer::variable("y"), 3);
             sym_record *u = in_section(Optimizer::variable("u"), "fast"),
                        *v = in_section(Optimizer::variable("v"), "fast");
             // BANKSEL is listed as "movlb high( x )". x and y both have bank 3 recorded, so the
             // BANKSEL of y is redundant once x is selected, although the symbols differ.
             t.i(ikz_BANKSEL(x, 0));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_BANKSEL(y, 0));
             t.i(ikz_MOVWF(y, 0, 1));
             // Nothing of this MOVLB is left in the expected text: bank 3 is already selected when
             // it is reached, and the BANKSEL of u follows with no banked access in between.
             t.i(ikz_MOVLB(3));
             // u and v have no bank number, only a section. That does not tell whether they lie in
             // bank 3, so the BANKSEL of u stays; it does tell that v shares the bank of u, so the
             // next one goes.
             t.i(ikz_BANKSEL(u, 0));
             t.i(ikz_MOVWF(u, 0, 1));
             t.i(ikz_BANKSEL(v, 0));
             t.i(ikz_MOVWF(v, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb high( x ); movwf x, 1; movwf y, 1; movlb high( u ); movwf u, 1; movwf v, 1; return 0; }"},
        {"BANKSEL of a variable in another bank, or of no known bank, stays", NW,
         [](Rounds &t) {
             sym_record *x = in_bank(Optimizer::variable("x"), 3), *y = in_bank(Optimizer::variable("y"), 4);
             sym_record *z = Optimizer::variable("z");
             t.i(ikz_BANKSEL(x, 0));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_BANKSEL(y, 0));
             t.i(ikz_MOVWF(y, 0, 1));
             // z has neither a bank nor a section recorded, so nothing shows that bank 4, selected
             // for y, would serve it too.
             t.i(ikz_BANKSEL(z, 0));
             t.i(ikz_MOVWF(z, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb high( x ); movwf x, 1; movlb high( y ); movwf y, 1; movlb high( z ); movwf z, 1; return 0; }"},
        {"a call between two selections of one bank keeps both", NW,
         [](Rounds &t) {
             sym_record *g = Optimizer::function("g");
             t.i(ikz_MOVLB(2));
             // The called function may select a bank of its own, so what was known before the call
             // cannot be relied on after it. The call takes two nodes, the second listed as "word2
             // g".
             t.i(ikz_CALL(g, 0, 0));
             t.i(ikz_CALL2(g, 0, 0));
             t.i(ikz_MOVLB(2));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb 2; call g, 0; word2 g; movlb 2; return 0; }"},
        {"a block entered from two blocks that select bank 3 starts with bank 3", NW, [](Rounds &t) { join(t, 3); },
         "{f; BZ L1; movlb 3; movwf a, 1; BRA L2; L1:; movlb 3; movwf b, 1; L2:; movwf c, 1; return 0; }"},
        {"... but not when one of them selects bank 4", NW, [](Rounds &t) { join(t, 4); },
         "{f; BZ L1; movlb 3; movwf a, 1; BRA L2; L1:; movlb 4; movwf b, 1; L2:; movlb 3; movwf c, 1; return 0; }"},
        {"a redundant selection that is all of its block stays", NW,
         [](Rounds &t) {
             t.i(ikz_MOVLB(2));
             t.bz("L");
             // Bank 2 is already selected here, but the block between BZ and L holds nothing else,
             // and removing the MOVLB would leave it without an instruction.
             t.i(ikz_MOVLB(2));
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; movlb 2; BZ L1; movlb 2; L1:; return 0; }"},
        {"MOVFF of a far variable whose bank is selected becomes MOVF on the bank, and MOVFF of W MOVWF", NW,
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             // This selection is what allows the two MOVFFs of x to become one-word banked
             // instructions. y is not known to be in the bank of x, so its MOVFF keeps both words,
             // which reach any bank without BSR.
             t.i(ikz_BANKSEL(x, 0));
             t.movff(x, WREGsym);
             t.movff(WREGsym, x);
             t.movff(Optimizer::variable("y"), WREGsym);
             t.i(ikz_RETURN(0));
         },
         "{f; movlb high( x ); movf x, 0, 1; movwf x, 1; movff y; word2 WREG; return 0; }"},
    };
    for (const auto &k : cases) {
        // Rows declare the same names again, so each needs a fresh symbol table. The test
        // framework has already called SetUp once and calls TearDown once more after the loop, so
        // both must bear being repeated.
        SetUp();
        k.build(*this);
        EXPECT_EQ(run(k.passes), k.after) << k.what;
        TearDown();
    }
}

// The tracked value of W is never read directly; it shows in which MOVLWs disappear and in which
// operands are rewritten.
TEST_F(Banking, WTracking) {
    const struct {
        const char *what;
        unsigned passes;
        void (*build)(Rounds &);
        const char *after;
    } cases[] = {
        {"a load of the value W holds goes", NW,
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(Optimizer::variable("a"), 0, 1));
             // MOVWF only reads W, so W still holds 5 and this load goes.
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(Optimizer::variable("b"), 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; movwf a, 1; movwf b, 1; return 0; }"},
        {"... also with the banking pass off, but not with W tracking off", P_BANKING,
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(Optimizer::variable("a"), 0, 1));
             t.i(ikz_MOVLW(5));
             t.i(ikz_RETURN(1));
         },
         "{f; movlw 5; movwf a, 1; movlw 5; return 1; }"},
        {"W is held as 256 after 5 + 0xFB, not 0", P_WREG,
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             // 5 + 251 is 256, which the register holds as 0. The tracked value is not cut to 8
             // bits, so it differs from 0 and the MOVLW 0 after it stays.
             t.i(ikz_ADDLW(0xFB));
             t.i(ikz_MOVLW(0));
             t.i(ikz_RETURN(1));
         },
         "{f; movlw 5; addlw 251; movlw 0; return 1; }"},
        {"literal operations follow the value; any other write of W forgets it", P_WREG,
         [](Rounds &t) {
             // The value goes 0x0F, then 0x3F after IORLW, 0x3C after ANDLW, 0x3D after XORLW, and
             // ADDLW 0 leaves it. The first MOVLW 0x3D is therefore redundant, while the one after
             // MOVF, which loads an unknown byte, stays and is listed as "movlw 61".
             t.i(ikz_MOVLW(0x0F));
             t.i(ikz_IORLW(0x30));
             t.i(ikz_ANDLW(0x3C));
             t.i(ikz_XORLW(0x01));
             t.i(ikz_ADDLW(0));
             t.i(ikz_MOVLW(0x3D));
             t.i(ikz_opWF(MOVF, Optimizer::variable("a"), 0, 0));
             t.i(ikz_MOVLW(0x3D));
             t.i(ikz_RETURN(1));
         },
         "{f; movlw 15; iorlw 48; andlw 60; xorlw 1; addlw 0; movf a, 0, 1; movlw 61; return 1; }"},
        {"W known 0 turns PLUSW2 and PLUSW0 into INDF2 and INDF0, unless the instruction writes W", P_WREG,
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             // PLUSWn addresses FSRn plus W, so with W at 0 it names the same byte as INDFn. The
             // first ADDWF stores to memory and leaves W at 0; the second has W as its destination
             // and keeps PLUSW2 even though W is 0 when it starts. With W at 1 the operand must
             // stay.
             t.i(ikz_MOVLW(0));
             t.movff(PLUSW2sym, x);
             t.i(ikz_opWF(ADDWF, PLUSW0sym, 0, 1));
             t.i(ikz_opWF(ADDWF, PLUSW2sym, 0, 0));
             t.i(ikz_MOVLW(1));
             t.movff(PLUSW2sym, x);
             t.i(ikz_RETURN(1));
         },
         "{f; movlw 0; movff INDF2; word2 x; addwf INDF0, 1, 0; addwf PLUSW2, 0, 0; movlw 1; movff PLUSW2; word2 x; "
         "return 1; }"},
        {"W agreed on by both predecessors enters the join", P_BANKING | P_WREG,
         [](Rounds &t) {
             t.bz("L");
             t.i(ikz_MOVLW(7));
             t.i(ikz_MOVWF(Optimizer::variable("a"), 0, 1));
             t.bra("J");
             t.at("L");
             t.i(ikz_MOVLW(7));
             t.i(ikz_MOVWF(Optimizer::variable("b"), 0, 1));
             t.at("J");
             // W is 7 on both ways into J, so this load goes even though neither path alone proves
             // it.
             t.i(ikz_MOVLW(7));
             t.i(ikz_RETURN(1));
         },
         "{f; BZ L1; movlw 7; movwf a, 1; BRA L2; L1:; movlw 7; movwf b, 1; L2:; return 1; }"},
        {"a call forgets W; MOVSF into W forgets it too", P_WREG,
         [](Rounds &t) {
             sym_record *g = Optimizer::function("g");
             t.i(ikz_MOVLW(7));
             t.i(ikz_CALL(g, 0, 0));
             t.i(ikz_CALL2(g, 0, 0));
             t.i(ikz_MOVLW(7));
             // The destination of MOVSF is in its second word, so W is lost there and not at the
             // first word. All three loads of 7 must survive, one after each loss.
             t.i(ikz_MOVSF(2, WREGsym, 0));
             t.i(ikz_MOVSF2(2, WREGsym, 0));
             t.i(ikz_MOVLW(7));
             t.i(ikz_RETURN(1));
         },
         "{f; movlw 7; call g, 0; word2 g; movlw 7; movsf 2; word2 WREG; movlw 7; return 1; }"},
    };
    for (const auto &k : cases) {
        SetUp();
        k.build(*this);
        EXPECT_EQ(run(k.passes), k.after) << k.what;
        TearDown();
    }
}

// A char variable in banked RAM that is not entered in the symbol table, so
// that it may share a register's name.
sym_record *undeclared(const char *name) {
    type_record *type = type_copy(char_type);
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    return sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
}

TEST_F(Banking, WritersOfW) {
    sym_record *a = variable("a");
    // W is any symbol called WREG, not only the register's own record.
    sym_record *other_w = undeclared("WREG");
    // For the byte operations the last argument is the destination: 0 is W, 1 the operand itself,
    // which still writes W when the operand is WREG. MOVFF and MOVSF write through their second
    // word, so a first word that only reads WREG does not count. CALL answers false although W
    // tracking forgets W at a call, so this test alone does not tell that W survives. The last
    // rows require the name to match in full and in case.
    const struct {
        inst_t *ins;
        bool writes;
    } cases[] = {
        {ikz_MOVLW(1), true},
        {ikz_RETLW(1), true},
        {ikz_SUBLW(1), true},
        {ikz_opWF(ADDWF, a, 0, 0), true},
        {ikz_opWF(ADDWF, a, 0, 1), false},
        {ikz_opWF(INCF, WREGsym, 0, 1), true},
        {ikz_opWF(SWAPF, a, 0, 0), true},
        {ikz_CLRF(WREGsym, 0, 0), true},
        {ikz_CLRF(a, 0, 1), false},
        {ikz_BSF(WREGsym, 0, 3), true},
        {ikz_MOVFF2(a, 0, WREGsym, 0), true},
        {ikz_MOVSF2(1, WREGsym, 0), true},
        {ikz_MOVFF(WREGsym, 0, a, 0), false},
        {ikz_MOVWF(a, 0, 1), false},
        {ikz_MULLW(3), false},
        {ikz_TBLRD(), false},
        {ikz_CALL(a, 0, 0), false},
        {ikz_CLRF(other_w, 0, 1), true},
        {ikz_opWF(DECF, other_w, 0, 1), true},
        {ikz_MOVFF2(a, 0, other_w, 0), true},
        {ikz_CLRF(undeclared("WREGL"), 0, 1), false},
        {ikz_CLRF(undeclared("WRE"), 0, 1), false},
        {ikz_CLRF(undeclared("wreg"), 0, 1), false},
        {ikz_opWF(DECF, undeclared("XREG"), 0, 1), false},
    };
    for (const auto &k : cases) {
        ocode_t *node = ocodeInst(k.ins, {1, "t.c"});
        EXPECT_EQ(does_clobber_w(node), k.writes) << inst_print(k.ins);
        ocodeFree(node);
    }
}

TEST_F(Banking, BanksOfVariables) {
    // x carries both a section and a bank number, so one symbol can be matched against each kind
    // of state; y carries neither and must match none of them.
    sym_record *x = in_section(in_bank(variable("x"), 3), "fast");
    sym_record *y = variable("y");
    sym_record *tmp1 = variable("#tmp:1"), *tmp2 = variable("#tmp:2"), *other = variable("#other:1");
    // The first field says which of the others counts: the symbol, the section or the bank number.
    // The rest are left null or 0.
    bank_state by_x{SYMBOL_KNOWN, x, nullptr, 0};
    bank_state by_tmp{SYMBOL_KNOWN, tmp1, nullptr, 0};
    bank_state by_section{SECTION_KNOWN, nullptr, "fast", 0};
    bank_state by_bank{BANK_KNOWN, nullptr, nullptr, 3};
    EXPECT_TRUE(is_sym_in_bank(x, by_x));
    EXPECT_FALSE(is_sym_in_bank(y, by_x));
    EXPECT_TRUE(is_sym_in_bank(tmp2, by_tmp)) << "names that share the text before ':'";
    EXPECT_FALSE(is_sym_in_bank(other, by_tmp));
    EXPECT_TRUE(is_sym_in_bank(x, by_section));
    EXPECT_FALSE(is_sym_in_bank(y, by_section));
    EXPECT_TRUE(is_sym_in_bank(x, by_bank));
    // 3 + 256 is 259, whose low 8 bits are 3 again.
    EXPECT_TRUE(is_in_bank(3 + 256, by_bank)) << "bank numbers taken as 8 bits";
    EXPECT_FALSE(is_in_bank(4, by_bank));
    // x has bank 3 recorded, but a state known by its symbol does not answer for a bank number.
    EXPECT_FALSE(is_in_bank(3, by_x));
}

}  // namespace
}  // namespace optimizer_test
