/* Declares enums of different ranges and packs three enum fields into six bits. */
enum span { LOWEST = -1, HIGHEST = 0x80000000 };
enum span range;
enum state { OFF, ON };
enum speed { S0, S1, S2, S3, S4, S5 };
struct ctl {
    enum state power : 1;
    enum speed fan : 2;
    enum speed pump : 3;
} ctl;
