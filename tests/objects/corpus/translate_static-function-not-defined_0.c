/* Declares a static function by its prototype alone. */
static void f(void);
