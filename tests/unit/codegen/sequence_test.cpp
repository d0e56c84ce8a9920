// The 8- and 16-bit templates' sequence language: shapes and sequences read into
// steps, each fault refused with its column, the check of a rule action's
// strings, and the emitter reading a text once without mistaking another
// text at the same address for it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codegen/grammar/shared/sequence.h"
#include "codegen/grammar/shared/actions.h"
#include "emit_fixture.h"

namespace codegen_test {
namespace {

using namespace kz::seq;

// Returns by value, so a refused text can only be recorded with EXPECT_TRUE: gtest's fatal ASSERT
// macros need a void function. After such a failure the caller goes on with whatever parse_shape
// left in the shape.
shape shape_from(const std::string &text) {
    shape s;
    error err;
    EXPECT_TRUE(parse_shape(text, s, err)) << text << ": " << err.what;
    return s;
}

TEST(SequenceShape, ReadsPlacesAndOrder) {
    // Every part of the shape is present here: '^' sets narrowing, B is the result place, S and a
    // are the left and right operand places, and the text after '/' is the order.
    shape s = shape_from("^B=S,a/RL");
    EXPECT_TRUE(s.narrowing);
    EXPECT_EQ(s.dest, 'B');
    EXPECT_EQ(s.left, 'S');
    EXPECT_EQ(s.right, 'a');
    EXPECT_EQ(s.order, join_order::RL);
    // With N as the right operand no order is needed, so the text may end after the operands and
    // the order reads as NONE.
    s = shape_from("-=A,N");
    EXPECT_FALSE(s.narrowing);
    EXPECT_EQ(s.order, join_order::NONE);
    // A bare '/' with nothing after it is accepted too, but only because N needs no order; the
    // same ending on "A=A,A/" is refused in the next test.
    EXPECT_EQ(shape_from("A=A,N/").order, join_order::NONE);
    EXPECT_EQ(shape_from("S=S,S/LR").order, join_order::LR);
}

// A text refused with the fault and its column: a shape when the case
// names none, else a sequence read against the shape.
struct fault_case {
    // Must not be null, since expect_refused looks at its first character. An empty string means
    // that text is itself the shape under test.
    const char *shape;
    const char *text;
    const char *what;
    // Counts from 1. A fault at the end of the text is placed one past the last character, so
    // "A=A," of four characters reports 5.
    int column;
};

// Runs one row through the parser it belongs to, then compares verdict, message and column
// separately, so one run shows every part that differs. The checks are non-fatal and carry the
// row's text, which lets a table go on after a bad row.
void expect_refused(const fault_case &c) {
    shape s;
    program p;
    error err;
    bool accepted;
    if (*c.shape) {
        // This shape has to be a good one. shape_from keeps its own error object, so err below
        // holds only what parse_sequence reports.
        s = shape_from(c.shape);
        accepted = parse_sequence(c.text, &s, p, err);
    } else {
        accepted = parse_shape(c.text, s, err);
    }
    EXPECT_FALSE(accepted) << c.text;
    EXPECT_EQ(err.what, c.what) << c.text;
    EXPECT_EQ(err.column, c.column) << c.text;
}

TEST(SequenceShape, RefusesWithTheColumn) {
    // The rows move the fault along the text, from the result place to the order. A bad order is
    // reported at its first letter: in "A=A,A/LX" the L is character 7, although the X is what is
    // wrong.
    const std::vector<fault_case> cases = {
        {"", "X=A,A/LR", "unknown result place 'X'", 1},
        {"", "^F=A,A/LR", "unknown result place 'F'", 2},
        {"", "A-A,A/LR", "'=' expected", 2},
        {"", "A=Q,A/LR", "unknown operand place 'Q'", 3},
        {"", "A=A;A/LR", "',' expected", 4},
        {"", "A=A,", "operand place expected", 5},
        {"", "A=A,AxLR", "'/' expected", 6},
        {"", "A=A,A/LX", "the order is LR or RL, not 'LX'", 7},
        {"", "A=A,A", "two leaf records need the order /LR or /RL", 6},
        {"", "A=A,A/", "two leaf records need the order /LR or /RL", 7},
    };
    for (const fault_case &c : cases) expect_refused(c);
}

TEST(SequenceReader, ReadsRequirementsAlternativesAndSteps) {
    shape s = shape_from("S=S,M/LR");
    program p;
    error err;
    // The spacing is deliberately uneven: two blanks between requirements, none before the guards,
    // blanks around a comma and a closing ';'. None of it may add a step or change an operand. The
    // assertion is fatal because the lines below index into the result.
    ASSERT_TRUE(parse_sequence("!add  !nadd;=x@and: OPHI x+1,F; SUBFSR 1(-1) || MOVLW 0xFE; MOVF PLUSW1,W(+1); "
                               "SUBFSR 0,2; BTFBS d+1,7,+5; MOVSS x+1 , d;",
                               &s, p, err))
        << err.what << " at " << err.column;
    // Requirements belong to the whole program and are combined as bits, while guards are kept for
    // each alternative.
    EXPECT_EQ(p.requirements, R_ADD | R_NADD);
    ASSERT_EQ(p.alternatives.size(), 2u);
    const alternative &first = p.alternatives[0], &second = p.alternatives[1];
    // "=x@and" is two guards written without a separator; both bits must be set on the first
    // alternative only.
    EXPECT_EQ(first.guards, G_X | G_AND);
    ASSERT_EQ(first.steps.size(), 2u);
    EXPECT_EQ(first.steps[0].code, op::OPHI);
    EXPECT_EQ(first.steps[0].f.name, 'x');
    EXPECT_EQ(first.steps[0].f.plus, 1);
    // For an instruction with a W or F destination, value holds the choice: F is 1 here, and the
    // MOVF to W further down gives 0.
    EXPECT_EQ(first.steps[0].value, 1);
    EXPECT_EQ(first.steps[1].code, op::SUBFSR);
    // SUBFSR has no file operand, so its FSR number is kept in distance and its amount in value.
    // "SUBFSR 1" names no FSR and gets 1, whereas "SUBFSR 0,2" gives distance 0 and value 2.
    EXPECT_EQ(first.steps[1].distance, 1);  // FSR1
    EXPECT_EQ(first.steps[1].value, 1);
    // The count in parentheses goes into record with its sign: (-1) gives -1 here and (+1) gives 1
    // on the MOVF below.
    EXPECT_EQ(first.steps[1].record, -1);

    EXPECT_EQ(second.guards, 0u);
    ASSERT_EQ(second.steps.size(), 5u);
    EXPECT_EQ(second.steps[0].code, op::MOVLW);
    EXPECT_EQ(second.steps[0].value, 0xFE);
    // A named register is marked by the name 'r', with the register itself in f.r; operands such
    // as x and d keep their own letter.
    EXPECT_EQ(second.steps[1].f.name, 'r');
    EXPECT_EQ(second.steps[1].f.r, reg::PLUSW1);
    EXPECT_EQ(second.steps[1].value, 0);
    EXPECT_EQ(second.steps[1].record, 1);
    EXPECT_EQ(second.steps[2].distance, 0);  // FSR0
    EXPECT_EQ(second.steps[2].value, 2);
    EXPECT_EQ(second.steps[3].code, op::BTFBS);
    EXPECT_EQ(second.steps[3].f.name, 'd');
    // "BTFBS d+1,7,+5" fills both number fields: the bit goes to value and the branch distance,
    // written with its '+', to distance.
    EXPECT_EQ(second.steps[3].value, 7);
    EXPECT_EQ(second.steps[3].distance, 5);
    EXPECT_EQ(second.steps[4].code, op::MOVSS);
    // The second file operand of a two-file move is held in g, the first in f. MOVSS is accepted
    // because both x and d have the place S in this shape.
    EXPECT_EQ(second.steps[4].g.name, 'd');

    // The constant forms, and an empty sequence (the value is the operand).
    shape n = shape_from("A=A,N/");
    // p still holds the two alternatives read above, so a count of 1 also shows that a new parse
    // replaces the old contents. Requirements alone give one alternative without steps, not an
    // empty list of alternatives.
    ASSERT_TRUE(parse_sequence("!RFFFF !and;", &n, p, err)) << err.what;
    EXPECT_EQ(p.alternatives.size(), 1u);
    EXPECT_TRUE(p.alternatives[0].steps.empty());
    ASSERT_TRUE(parse_sequence("@c0z@c1z: CLRF d || MOVLW c.1; ANDLW c.0", &n, p, err)) << err.what;
    EXPECT_EQ(p.alternatives[0].guards, G_C0Z | G_C1Z);
    // A constant byte turns the instruction into a separate opcode whose value is the byte's
    // index, not a literal: "MOVLW c.1" becomes MOVLW_C with 1, where "MOVLW 0xFE" stayed MOVLW
    // with 0xFE.
    EXPECT_EQ(p.alternatives[1].steps[0].code, op::MOVLW_C);
    EXPECT_EQ(p.alternatives[1].steps[0].value, 1);
    EXPECT_EQ(p.alternatives[1].steps[1].code, op::ANDLW_C);
    EXPECT_EQ(p.alternatives[1].steps[1].value, 0);
}

TEST(SequenceReader, RefusesWithTheColumn) {
    // The column points at the smallest part at fault. A wrong number of operands is placed at the
    // instruction, a bad operand at that operand, and a bad distance after its '+', so "BNZ +0"
    // gives 6 and not 5. In "=x@c0z" the second guard is reported at its own '@'. Some texts are
    // good in themselves and fail only against the places of their shape.
    const std::vector<fault_case> cases = {
        {"A=A,B/LR", "MOVF x,W; MOVWX d", "unknown instruction 'MOVWX'", 11},
        {"A=A,B/LR", "MOVF x", "'MOVF' takes f,W|F", 1},
        {"A=A,B/LR", "MOVF x,W,F", "'MOVF' takes f,W|F", 1},
        {"A=A,B/LR", "MOVWF d,", "'MOVWF' takes f", 1},
        {"A=A,B/LR", "MOVF x,Q", "'W' or 'F' expected, not 'Q'", 8},
        {"A=A,B/LR", "MOVF z,W", "unknown operand 'z'", 6},
        {"A=A,B/LR", "MOVF x+2,W", "unknown operand 'x+2'", 6},
        {"A=C,B/LR", "MOVF x,W", "'x' names no file: its place is 'C'", 6},
        {"-=A,B/LR", "MOVWF d", "'d' names no file: its place is '-'", 7},
        {"A=A,B/LR", "BSF x,8", "bit '8' outside 0..7", 7},
        {"A=A,B/LR", "BNZ 3", "a distance '+n' expected, not '3'", 5},
        {"A=A,B/LR", "BNZ +0", "distance '0' outside 1..127", 6},
        {"A=A,B/LR", "BTFBC x,7,+x", "malformed distance 'x'", 12},
        {"A=A,B/LR", "MOVLW 256", "literal '256' outside 0..255", 7},
        {"A=A,B/LR", "MOVLW 010", "malformed literal '010'", 7},
        {"A=A,B/LR", "MOVLW 0xG1", "malformed literal '0xG1'", 7},
        {"A=A,N/", "MOVLW c.2", "a constant byte 'c.0' or 'c.1' expected, not 'c.2'", 7},
        {"A=A,B/LR", "MOVLW c.0", "'MOVLW c.0' needs a terminal constant (place N)", 7},
        {"A=A,B/LR", "ANDLW 3", "a constant byte 'c.0' or 'c.1' expected, not '3'", 7},
        {"A=A,B/LR", "LO; OPLO x,W", "'LO' needs a general constant (place C)", 1},
        {"A=A,B/LR", "SUBFSR 3,1", "FSR number '3' outside 0..2", 8},
        {"A=A,B/LR", "SUBFSR 64", "amount '64' outside 0..63", 8},
        {"A=A,B/LR", "MOVF x,W(0)", "stack-usage count '0' outside 1..127", 10},
        {"A=A,B/LR", "MOVF x,W(+1", "a stack-usage count '(n)' closes the instruction", 10},
        {"A=A,B/LR", "MOVFF x,y(", "a stack-usage count '(n)' closes the instruction", 11},
        {"S=S,B/LR", "MOVFF x,d", "'x' is a frame slot", 7},
        {"S=A,S/LR", "MOVSS x,d", "'x' is no frame slot", 7},
        {"S=S,S/LR", "MOVSF x,d", "'d' is a frame slot", 9},
        {"S=S,S/LR", "MOVSS x,WREG", "'WREG' is no frame slot", 9},
        {"A=A,B/LR", "=z: MOVF x,W", "unknown guard '=z'", 1},
        {"A=A,B/LR", "=x@and MOVF x,W", "the guards end with ':'", 1},
        {"A=A,B/LR", "MOVF x,W || @neg: LO", "'@neg' needs a general constant (place C)", 13},
        {"A=A,B/LR", "@and: MOVF x,W || =x@c0z: MOVF y,W", "'@c0z' needs a terminal constant (place N)", 21},
        {"A=A,B/LR", "!add !sub; MOVF x,W", "unknown requirement '!sub'", 6},
        {"A=A,B/LR", "!R1; INCF x,F", "'!R1' needs a terminal constant on the right (place N)", 1},
        {"A=N,B/", "!L1; !R0; INCF y,F", "'!R0' needs a terminal constant on the right (place N)", 6},
        {"S=S,M/LR", "!add !cnf; MOVF x,W", "'!cnf' needs a general constant (place C)", 6},
        // The 8-bit forms: the constant k, the result x, LFF.
        {"-=w,a/RL", "OPLW k", "'OPLW' needs an 8-bit constant (place k)", 1},
        {"-=w,k/RL", "MULLW -k", "only ADDLW takes '-k'", 7},
        {"-=w,k/RL", "ADDLW 3", "'k' or '-k' expected, not '3'", 7},
        {"x=a,w/LR", "MOVWF d", "'d' names no file: its place is 'x'", 7},
        {"-=a,N", "!LBFF INCF x,W", "'!LBFF' needs a terminal constant on the left (place N)", 1},
        {"x=a,w/LR", "!RB1 INCF x,F", "'!RB1' needs a terminal constant on the right (place N)", 1},
        {"x=a,w/LR", "BSF x,c.set", "'c.set' needs a terminal constant (place N)", 7},
        {"x=a,N", "BSF x,c.one", "malformed bit 'c.one'", 7},
        {"N=a,N", "CLRF d", "'d' names no file: its place is 'N'", 6},
        // The traditional frame bytes: named by their registers, their offset
        // loaded from the record.
        {"-=p,N", "MOVLW y.off; COMF PLUSW2,W", "'y.off' needs an operand with a record, not 'N'", 7},
        {"x=p,a/LR", "MOVF x,W", "'x' names no file: its place is 'p'", 6},
    };
    for (const fault_case &c : cases) expect_refused(c);
    // Without a shape only what the text alone says is checked.
    program p;
    error err;
    // LO needs place C and c.1 needs place N, so a shape with neither would refuse this text; with
    // a null shape those checks have nothing to compare against and are left out.
    EXPECT_TRUE(parse_sequence("LO; MOVF x,W; MOVFF y,d; MOVLW c.1", nullptr, p, err)) << err.what;
    // PRODL is a named register whatever the shape, so this fault is found even without one.
    EXPECT_FALSE(parse_sequence("MOVSS x,PRODL", nullptr, p, err));
    EXPECT_EQ(err.what, "'PRODL' is no frame slot");
}

TEST(SequenceCheck, ChecksTheStringsOfTheTemplatesThatTakeThem) {
    // check_action takes the action as source text and answers with an empty string when it finds
    // no fault. Raw literals keep the inner quotes as they stand in a rule.
    EXPECT_EQ(check_action(R"(a16("A=A,B/LR", "MOVF x,W; OPLO y,W; MOVWF d"))"), "");
    EXPECT_EQ(check_action(R"(aa16("S=S,C/LR", "!cnf; LO; OPLO x,F; HI; OPHI x+1,F"))"), "");
    EXPECT_EQ(check_action(R"(a16_opF16("B=A,F/LR"))"), "");
    EXPECT_EQ(check_action(R"(a8("-=N,b", "!LBFF BS y; INCF y,W; NEGF WREG"))"), "");
    EXPECT_EQ(check_action(R"(a8("x=t,b/RL", "BS y; MOVF y,W; TBLRD*; MULWF TABLAT; MOVFF PRODL,TABLAT; TBLWT*"))"), "");
    EXPECT_EQ(check_action(R"(a8("x=s,N", "!xor BTG x,c.set"))"), "");
    EXPECT_EQ(check_action(R"(a8("x=b,N", "!and BS x; BCF x,c.clear"))"), "");
    // The offset is loaded twice because PLUSW2 addresses through W, and the MOVF in between
    // overwrites W before the result is stored.
    EXPECT_EQ(check_action(R"(a8("x=p,z/LR", "MOVLW x.off; MOVFF PLUSW2,INDF1; MOVF INDF2,W; OPLO INDF1,F; MOVLW x.off; MOVFF INDF1,PLUSW2"))"), "");
    // Nothing to do: the code is the leaves'.
    EXPECT_EQ(check_action(R"(a8("x=t,N", "!or"))"), "");
    // The shape itself parses; the fault is that this template may not use x as its result. Such
    // messages therefore carry no column.
    EXPECT_EQ(check_action(R"(a16("x=a,w/LR", "OPLO x,F"))"),
              R"(a16 shape "x=a,w/LR": only a8 hands on its left operand (x))");
    EXPECT_EQ(check_action(R"(a8("N=a,w/LR", "CLRF x"))"),
              R"(a8 shape "N=a,w/LR": only a8 hands on a terminal constant (N), and only one it has)");
    // Other templates and bodies are not this language's.
    EXPECT_EQ(check_action(R"(aw_op(3, "A=A,Q"))"), "");
    EXPECT_EQ(check_action(R"({ a16(p, "?", "?"); })"), "");
    // The name has to match as a whole: a16_down only begins like a16 and is passed over.
    EXPECT_EQ(check_action("a16_down(1, 2)"), "");

    // The message names the template, says whether the shape or the sequence is at fault, quotes
    // it, and adds the parser's fault. The column counts within the quoted string, not within the
    // action.
    EXPECT_EQ(check_action(R"(a16("A=A,B/LR", "MOVF x,W; MOVWX d"))"),
              R"(a16 sequence "MOVF x,W; MOVWX d": unknown instruction 'MOVWX' at column 11)");
    EXPECT_EQ(check_action(R"(aa16("S=S,C/RX", "LO"))"),
              R"(aa16 shape "S=S,C/RX": the order is LR or RL, not 'RX' at column 7)");
    EXPECT_EQ(check_action(R"(a16_opGconst16("A=A,C"))"),
              R"(a16_opGconst16 shape "A=A,C": two leaf records need the order /LR or /RL at column 6)");
    EXPECT_EQ(check_action(R"(a16("A=A,B/LR"))"), "a16 takes a shape and a sequence");
    EXPECT_EQ(check_action(R"(a16_opF16("B=A,F/LR", "x"))"), "a16_opF16 takes a shape");
    // An identifier in place of a literal is refused, since its text cannot be read from the
    // action.
    EXPECT_EQ(check_action(R"(a16(SHAPE, "MOVF x,W"))"), "the shape of a16 is a string literal");
    EXPECT_EQ(check_action(R"(a16("A=A,B/LR", SEQ))"), "the sequence of a16 is a string literal");
}

// The emitter reads a text once, keyed by its address: another text at the
// same address is read afresh, not taken for the first.
class SequenceEmitter : public Emit {
protected:
    // Runs a16 on a fresh stack and returns the listing of the code it leaves. Slot 0 is the
    // result with symbol g, slot 1 the left operand with h and slot 2 the right one with c, so d,
    // x and y in a sequence print as g, h and c.
    lines run(const char *shape, const char *sequence) {
        // Each record is cleared before use; slot 0 would otherwise still carry the code list
        // freed at the end of the previous run.
        attrib_stack[0] = attrib_record{};
        attrib_stack[0].sym = g;
        attrib_stack[1] = attrib_record{};
        attrib_stack[1].sym = h;
        attrib_stack[2] = attrib_record{};
        attrib_stack[2].sym = c;
        // While the action runs, the top of the stack is the leftmost operand's record; afterwards
        // it is moved down to the result's, as a reduction would leave it.
        attrib_stack_tos = &attrib_stack[1];
        pcodell_t *p = pcodell_create(I_cop16, nullptr, nullptr, {1, "t.c"});
        // The operator decides what OPLO becomes: with B_ADD the listing shows addwf.
        p->data.expr.cop = B_ADD;
        kz::a16(p, shape, sequence);
        attrib_stack_tos = &attrib_stack[0];
        pcodellFreeTree(p);
        // The text has to be taken before the list is freed on the next line.
        lines text = listing(attrib_stack[0].ilist);
        objFree(attrib_stack[0].ilist);
        return text;
    }
};

TEST_F(SequenceEmitter, ReadsAnotherTextAtTheSameAddressAfresh) {
    // One buffer serves both runs, so the address stays the same while the text changes; two
    // string literals would normally have different addresses and miss the case.
    char text[64];
    std::strcpy(text, "BS x; MOVF x,W; OPLO y,W; MOVWF d");
    // The left operand has place B, so "BS x" selects the bank of h and movf ends in 1, while c
    // and g in place A end in 0.
    EXPECT_EQ(run("A=B,A/LR", text), (lines{"movlb high( h )", "movf h, 0, 1", "addwf c, 0, 0", "movwf g, 0"}));
    std::strcpy(text, "MOVF y,W; MOVWF d+1");
    // Had the first reading been reused, the four lines above would appear again. Instead there
    // are two, without a bank select, and d+1 shows as g + 1.
    EXPECT_EQ(run("A=B,A/LR", text), (lines{"movf c, 0, 0", "movwf g + 1, 0"}));
}

}  // namespace
}  // namespace codegen_test
