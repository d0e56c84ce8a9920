/* Defines an empty static function and nothing else. */
static void f(void)
{
}
