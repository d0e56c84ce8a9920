/* Declares a static function inside the body of another function. */
void f(void)
{
    static void g(void);
}
