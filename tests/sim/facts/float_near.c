/* ++ and -- on near floats in the stack frame (at offset 0, beyond it and
   as parameters) and in access RAM, op= on them, and quotients of a banked
   float by a frame float, checked against single precision. */
float g = 1.5f, h = 2.0f;
#pragma udata access acc
near float ng;
#pragma udata
/* The old value is weighted by 8 and the new one by 1, so mixing them up changes the result: 1.5 *
   8 + 2.5 = 14.5. */
float pst_inc0(float a) { near float b; float c; b = a; c = b++; return c * 8.0f + b; }
/* z is live across the step and added at the end, so damage to the neighbouring slot would show:
   -0.5 * 8 + 0.5 + 2 = -1.5. */
float pst_inc(float a) { float z; near float b; float c; z = h; b = a; c = b++; return c * 8.0f + b + z; }
float pst_dec0(float a) { near float b; float c; b = a; c = b--; return c * 8.0f + b; }
float pst_dec(float a) { float z; near float b; float c; z = h; b = a; c = b--; return c * 8.0f + b + z; }
float st_inc0(float a) { near float b; b = a; b++; return b; }
float st_inc(float a) { float z; near float b; z = h; b = a; b++; return b + z; }
float st_dec0(float a) { near float b; b = a; b--; return b; }
float st_dec(float a) { float z; near float b; z = h; b = a; b--; return b + z; }
float prm_pst_inc(near float a) { float c; c = a++; return c * 8.0f + a; }
float prm_pst_dec(near float a) { float c; c = a--; return c * 8.0f + a; }
float prm_st_inc(near float a) { a++; return a; }
/* At 1e10 neighbouring floats are 1024 apart, so subtracting 1 rounds back to the same value, as
   the check expects. */
float prm_st_dec(near float a) { a--; return a; }
void nst_inc(void) { ng++; }
/* z must survive the division: 1.5 / 0.375 + 2 = 6. */
float gdiv(float a) { float z; float y; z = h; y = a; return g / y + z; }
void gdiv_to(float a) { float z; float y; z = h; y = a; ng = g / y; }
/* With z at 2, an argument of 0.5 goes 2.5, 5, 4, 2. */
float ops(float a) { float z; near float b; z = h; b = a; b += z; b *= 2.0f; b -= 1.0f; b /= z; return b; }
/* b is both operands of the multiplication: -1 - 2 = -3, squared is 9. */
float ops0(float a) { near float b; b = a; b -= h; b *= b; return b; }
ASSERT(1, pst_inc0(1.5f) == 14.5f)
ASSERT(1, pst_inc(-0.5f) == -1.5f)
ASSERT(1, pst_dec0(1.5f) == 12.5f)
ASSERT(1, pst_dec(0.25f) == 3.25f)
ASSERT(1, st_inc0(-1.0f) == 0.0f)
ASSERT(1, st_inc(0.5f) == 3.5f)
ASSERT(1, st_dec0(0.25f) == -0.75f)
ASSERT(1, st_dec(3.0f) == 4.0f)
ASSERT(1, prm_pst_inc(2.0f) == 19.0f)
ASSERT(1, prm_pst_dec(2.0f) == 17.0f)
ASSERT(1, prm_st_inc(-2.5f) == -1.5f)
ASSERT(1, prm_st_dec(1e10f) == 1e10f)
ASSERT(1, (ng = 7.5f, nst_inc(), ng == 8.5f))
ASSERT(1, gdiv(0.375f) == 6.0f)
ASSERT(1, gdiv(3.0f) == 1.5f / 3.0f + 2.0f)
ASSERT(1, (gdiv_to(-0.5f), ng == -3.0f))
ASSERT(1, ops(0.5f) == 2.0f)
ASSERT(1, ops0(-1.0f) == 9.0f)
