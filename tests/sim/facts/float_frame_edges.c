/* Floats at the edges of the traditional frame: locals beyond a pad of
   over 100 bytes (offsets near the largest W reaches through PLUSW2) and
   30 float parameters (offsets down to -120), stepped, operated on and
   compared. */
float far_loc(float a) { unsigned char pad[108]; float b; b = a; pad[0] = 1; b++; b *= 2.0f; return b + pad[0]; }
float far_loc2(float a) { unsigned char pad[104]; float b; float c; b = a; pad[5] = 2; c = b--; return c * b + pad[5]; }
float far_loc3(float a) { unsigned char pad[100]; float b; float c; b = a; c = 3.0f; return b / c + (b < c); }
float many(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7, float p8, float p9, float p10, float p11, float p12, float p13, float p14, float p15, float p16, float p17, float p18, float p19, float p20, float p21, float p22, float p23, float p24, float p25, float p26, float p27, float p28, float p29) { p0++; p29--; return p0 * 100.0f + p29 + p1 / 2.0f; }
float callmany(void) { return many(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 21.0f, 22.0f, 23.0f, 24.0f, 25.0f, 26.0f, 27.0f, 28.0f, 29.0f); }
ASSERT(1, far_loc(1.5f) == 6.0f)
ASSERT(1, far_loc2(3.0f) == 8.0f)
ASSERT(1, far_loc3(6.0f) == 2.0f)
ASSERT(1, far_loc3(1.5f) == 1.5f)
ASSERT(1, callmany() == 100.0f + 28.0f + 0.5f)
