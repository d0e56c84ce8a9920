/* Returns program-memory string literals; both branches of greeting give the same text. */
const rom char *greeting(char n)
{
    if (n)
        return "hello";
    return "hello";
}
const rom char *other(void)
{
    return "bye";
}
